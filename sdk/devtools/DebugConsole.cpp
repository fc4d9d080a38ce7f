/*
 * Drives the console between three states: hidden, unlock field shown, and window open. OnFrame
 * watches the tap count and brings up the field; the submitted line goes to TryUnlock while the
 * window is closed and to the command list once it is open. Log messages wait in a static queue,
 * which is emptied into the window only while that is open. Close leads back to the hidden state
 * from either of the others.
 */
#include "sdk/devtools/DebugConsole.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/crypto/Digest.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/devtools/console/ActionButton.h"
#include "sdk/devtools/console/Console.h"
#include "sdk/devtools/kit/ConsoleLook.h"
#include "sdk/devtools/performance/FrameRate.h"

namespace ombrelo {

using namespace engine;

namespace {

using Commands = std::vector<DebugConsoleCommand>;

DebugLog::Type TypeOf(LogType type) {
    switch (type) {
        case LogType::Info: return DebugLog::Log;
        case LogType::Warning: return DebugLog::Warning;
        case LogType::Error: return DebugLog::Error;
        case LogType::Exception: break;
    }
    return DebugLog::Exception;
}

std::string CommandWord(const std::string& line) {
    // Without a space, `find` gives npos and the whole line is the word. A line that begins with a
    // space has an empty word.
    return line.substr(0, line.find(' '));
}

void Put(Commands& commands, const DebugConsoleCommand& command) {
    const auto known = std::ranges::find(commands, command.command, &DebugConsoleCommand::command);
    (known == commands.end() ? commands.emplace_back() : *known) = command;
}

/// False if the line names none of the commands.
bool Run(const Commands& commands, const std::string& line) {
    const auto found = std::ranges::find(commands, CommandWord(line), &DebugConsoleCommand::command);
    if (found == commands.end()) return false;
    const auto callback = found->commandCallback;  // it may change the list
    callback(line);
    return true;
}

}  // namespace

// The queue is static, so messages are kept from this call on, even before there is an `instance`
// to show them.
void DebugConsole::RegisterLogs() {
    Log::OnMessage.SubscribeForever([](LogType type, const std::string& text) { HandleLogs(text, "", TypeOf(type)); });
}

// With 2000 messages waiting, each new one pushes out the oldest, so a console opened late shows
// the most recent.
void DebugConsole::HandleLogs(std::string message, std::string stack_trace, DebugLog::Type type) {
    // Even the open console waits for its own step, since a message may come while the rows are being drawn.
    if (s_logsQueue.size() == MAX_QUEUED_LOGS) s_logsQueue.pop_front();
    s_logsQueue.push_back({std::move(message), std::move(stack_trace), type});
}

Object& DebugConsole::AddTab(const std::string& name, const Template& tab_template) {
    return instance->console->AddTab(name, tab_template);
}

void DebugConsole::RemoveTab(const std::string& name) {
    instance->console->RemoveTab(name);
}

void DebugConsole::AddCommand(std::string name, std::string description, DebugConsoleCommand::CommandCallback callback,
                              bool enable_on_locked_console) {
    const DebugConsoleCommand command{std::move(name), std::move(description), std::move(callback)};
    // Each list holds its own copy. The locked one is what TryUnlock searches, and registering a
    // name again without the flag leaves its earlier entry there.
    if (enable_on_locked_console) Put(instance->m_lockedCommandList, command);
    Put(instance->m_commandList, command);
}

void DebugConsole::AddSDKVersion(const std::vector<PackageVersion>& versions) {
    if (versions.empty()) return;
    std::string text;
    for (const PackageVersion& version : versions) text += version.ToString() + '\n';
    instance->console->LogVersion(std::move(text));
}

void DebugConsole::UpdateLastAdInfo(const std::string& ad_network, const std::string& ad_type, bool reward_given) {
    OnLastAdInfo.Raise(fmt::format("Last completed ad info:\nAd network: {}\nAd type: {}\nReward given: {}\n",
                                   ad_network, ad_type, BoolText(reward_given)));
}

std::string DebugConsole::computeHash(std::string_view text) {
    // The comparison in TryUnlock lowers only the configured text, so it relies on `ToHex` writing
    // small letters.
    return ToHex(Sha512(text));
}

void DebugConsole::Show() {
    if (s_open) return;
    s_open = true;
    input->SetUnlocked(true);
    consoleContainer->SetActive(true);
    // OnStart reads this at the next launch and opens the console again without the phrase.
    SavedData::SetInt(KEY_SAVED_STATE, 1);
    ReplayLogs();
    UpdateGameInfo();
}

void DebugConsole::Close() {
    ActionButton::Reset();
    // Both flags fall before the field is hidden. Hiding ends its editing, which may submit a line
    // again, and that line must find the console closed and no unlocking under way, or it would be
    // run as a command or tried as a phrase.
    m_inputActive = false;
    s_open = false;
    consoleContainer->SetActive(false);
    input->SetActive(false);
    SavedData::SetInt(KEY_SAVED_STATE, 0);
}

void DebugConsole::onInputFieldChange(const std::string& line) {
    input_field->SetText("");
    if (!s_open) return TryUnlock(line);

    const std::string word = CommandWord(line);
    // An empty line, or one that starts with a space, is ignored without an answer.
    if (word.empty() || Run(m_commandList, line)) return;
    Print(fmt::format("Command '{}' not found, use 'help' to get all commands", word));
}

void DebugConsole::OnCreate() {
    if (instance) return GetObject().DestroyNow();
    instance = this;
    // The order matters. The static functions go through `instance`, and AddSDKVersion writes to
    // the Versions tab that InitDefaultTabs looks up, so both must be set before `Init` makes the
    // providers report.
    InitDefaultTabs();
    PackageVersions::OnSDKVersionAdded.Subscribe(this, AddSDKVersion);
    PackageVersions::Init();
}

void DebugConsole::OnStart() {
    InitializeCommands();
    input_field->OnEndEdit.Subscribe(this, &DebugConsole::onInputFieldChange);
    m_applicationText = fmt::format("Game ID: {}, v:{}\n", Application::identifier, Application::version);

    // The saved state alone is not enough: once the key is gone from the settings, the console
    // stays closed.
    if (SavedData::GetInt(KEY_SAVED_STATE) > 0 && !SdkSettings::current.console_key_sha512.empty()) {
        Show();
        // With the window open, this only makes the panel visible and leaves the command-line look
        // that Show has given it.
        ShowUnlockField();
    }
}

void DebugConsole::OnFrame() {
    if (s_open) {
        ReplayLogs();
        UpdateGameInfo();
    }
    TryShow();
    // The time runs only while the console is locked; an open window never closes by itself.
    if (m_inputActive && !s_open) {
        m_inputTimeout -= Time::UnscaledDelta();
        if (m_inputTimeout <= 0) Close();
    }
}

void DebugConsole::InitializeCommands() {
    AddCommand("close", "Closes console", [](const std::string&) { instance->Close(); });
    AddCommand("help", "List of all commands", [](const std::string&) { instance->ListAllCommands(); });
}

void DebugConsole::TryShow() {
    if (m_inputActive || ActionButton::actions_couted < CLICK_THRESHOLD) return;
    // TryUnlock takes a count above 0 for a tap made after the field appeared, so the seven that
    // led here must be cleared. The flag is set after ShowUnlockField, which does nothing once it
    // is true.
    ActionButton::Reset();
    ShowUnlockField();
    m_inputActive = true;
    m_inputTimeout = INPUT_ACTIVATION_LIMIT;
}

void DebugConsole::ShowUnlockField() {
    if (m_inputActive) return;
    input->SetActive(true);
    if (s_open) return;

    input->SetUnlocked(false);
    // With the keyboard in it, the field goes away at the next touch of a child who came upon it by chance.
    input_field->Focus();
}

// The phrase is tried first, then the locked commands, and any other line closes the field. A
// locked command leaves the field as it is, with its 15 seconds still running.
void DebugConsole::TryUnlock(const std::string& line) {
    // Hiding the field ends its editing too.
    if (!m_inputActive) return;

    if (computeHash(line) == ToLower(SdkSettings::current.console_key_sha512)) return Show();
    // A tester's eighth tap takes the keyboard from the field and submits an empty line, with the
    // count at 1, so the field gets the focus back. A tap elsewhere has set the count to 0, and
    // the empty line then closes the field.
    const bool oneTapTooMany = line.empty() && ActionButton::actions_couted > 0;
    if (oneTapTooMany) {
        ActionButton::Reset();
        input_field->Focus();
    } else if (!Run(m_lockedCommandList, line)) {
        Close();
    }
}

void DebugConsole::ListAllCommands() {
    std::string text = "List of all available commands:";
    for (const DebugConsoleCommand& each : m_commandList)
        text += fmt::format("\n'{}' - {}", each.command, each.description);
    Print(std::move(text));
}

void DebugConsole::Print(std::string text) {
    // This passes by both the queue and the `logsActive` switch, so a command's answer appears at
    // once even when logging is off.
    console->content_logs->AddLog(std::move(text), DebugLog::Log);
}

void DebugConsole::ReplayLogs() {
    if (s_logsQueue.empty()) return;
    // The queue is emptied before the first row is made. A message logged meanwhile lands in the
    // new queue and waits for the next frame, instead of changing the one being walked through.
    for (const DebugLog& log : std::exchange(s_logsQueue, {})) console->HandleLog(log);
}

void DebugConsole::UpdateGameInfo() {
    txtGameInfo->SetText(fmt::format("{}Scene ID: {}\nCurrent time: {}   FPS: {}", m_applicationText,
                                     Scenes::Active().Name(), console_look::ToMillisecond(DateTime::Now()),
                                     performance::FrameRate(Time::UnscaledDelta())));
}

}  // namespace ombrelo
