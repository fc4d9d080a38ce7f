// The club's account backend: sign-in with the sample providers' credentials, silent sign-in, deletion and the
// feedback address. Accounts are kept in "club_accounts.json" of the services' folder; the access tokens that it
// hands out for Google's auth codes live as long as the process, and only their digests are kept.
#include <mutex>
#include <set>

#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/crypto/Digest.h"
#include "platform/storage/Files.h"
#include "tools/services/Site.h"
#include "tools/services/club/SampleClubConfig.h"

namespace tools {

using namespace engine;

namespace {

constexpr const char* ACCOUNTS_FILE = "club_accounts.json";
constexpr const char* ROOT = "/club/";
constexpr int UNAUTHORIZED = 401;
constexpr int INDENT = 2;
// SubjectOf demands exactly this many, so a shorter or longer nonce makes the whole credential
// invalid.
constexpr std::size_t NONCE_LENGTH = 32;  // hexadecimal digits
constexpr std::size_t MAX_EMAIL_LENGTH = 254;

// The kinds of credential that the sample providers make.
constexpr const char* GOOGLE_CODE = "sample-google-code";
constexpr const char* APPLE_TOKEN = "sample-apple-token";
constexpr const char* AMAZON_TOKEN = "sample-amazon-token";

// The provider numbers of the authentication fields.
enum Provider {
    // The numbers come in with requests as "auth_provider" and must not be renumbered. Caller has
    // no case of its own for NONE and LOCAL_GOOGLE_PLAY, so both are looked up by device, as is a
    // number that is not listed.
    NONE = 0,
    GOOGLE = 1,
    APPLE = 2,
    LOCAL_GOOGLE_PLAY = 3,
    LOCAL_APPLE = 4,
    AMAZON = 5,
    LOCAL_AMAZON = 6,
    ANONYMOUS = 8
};

// Provider and subject together identify an account: SignIn looks for the pair before it makes a
// new one, so there is one account for each pair. The flag starts as false, and only a loaded file
// can bring in true.
struct Account {
    std::string provider;  // "google", "apple" or "amazon"
    std::string subject;   // the provider's user id
    bool anonymous = false;
    std::string email;

    void Fields(auto& f) {
        // These names are the keys in the accounts file, for reading as well as writing, so a
        // renamed one no longer matches the files already kept.
        f("provider", provider);
        f("subject", subject);
        f("anonymous", anonymous);
        f("email", email);
    }
};

struct Accounts {
    std::map<std::string, Account> accounts;     // by pseudo id
    // Several devices may lead to the same account, so deleting an account has to look through all
    // the entries.
    std::map<std::string, std::string> devices;  // the pseudo id last signed in on each device

    void Fields(auto& f) {
        f("accounts", accounts);
        f("devices", devices);
    }
};

// A missing parameter reads as "", so callers cannot tell it from an empty one and treat both
// alike.
std::string ValueOf(const Request& request, const std::string& name) {
    const auto found = request.params.find(name);
    return found == request.params.end() ? "" : found->second;
}

bool IsHex(std::string_view text) {
    // The cast matters because isxdigit is undefined for a negative char. Empty text passes, which
    // is why SubjectOf checks the length first.
    return std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

/// The subject of "kind.subject.nonce", or nothing for any other text.
std::optional<std::string> SubjectOf(std::string_view credential, std::string_view kind) {
    // For example, "sample-apple-token.user7." followed by 32 hexadecimal digits gives "user7". A
    // subject with a dot in it would make four parts and be turned down.
    const std::vector<std::string> parts = Split(credential, '.');
    if (parts.size() != 3 || parts[0] != kind || parts[1].empty()) return std::nullopt;
    if (parts[2].size() != NONCE_LENGTH || !IsHex(parts[2])) return std::nullopt;
    return parts[1];
}

Response Refused(const std::string& why) {
    return {Json::Object({{"status", "ERROR: " + why}}).Dump(), UNAUTHORIZED};
}

Response Answer(Json record) {
    // The status is set last, on the record the caller has filled, so that each successful record
    // carries it.
    return {record.Set("status", "OK").Dump()};
}

// Holds the accounts and answers the club's requests. The public handlers take m_mutex before they
// touch the accounts, the used codes or the tokens, and the private helpers rely on that. A helper
// must not lock it again, since a std::mutex cannot be taken twice by one thread. Google's path
// has two steps, a code for a token and the token for an account; the other providers' tokens
// carry the subject themselves.
class ClubBackend {
public:
    explicit ClubBackend(const Site& site) : m_file(site.PathOf(ACCOUNTS_FILE)) {
        // A file that is missing or does not parse gives an empty set of accounts rather than a
        // failed start.
        if (const auto text = ReadFile(m_file)) m_data = TryFromJson<Accounts>(*text).value_or(Accounts{});
    }

    Response RefreshGoogleToken(const Request& request) {
        const std::string code = ValueOf(request, "code");
        const std::optional<std::string> subject = SubjectOf(code, GOOGLE_CODE);
        // Checked before the code is marked as used, so a request with the wrong project does not
        // spend it.
        if (ValueOf(request, "project_id") != CLUB_PROJECT_ID) return Refused("unknown project");
        const std::lock_guard lock(m_mutex);
        // The insertion is both test and mark: its second value is false if the digest was there
        // already. A malformed code stops at the first condition and is never stored.
        if (!subject || !m_usedCodes.insert(Sha256(code)).second) return Refused("the code is not valid");
        const std::string token = "sample-access-" + MakeUpSecret();
        m_googleTokens[Sha256(token)] = *subject;
        // The body is the bare token as plain text, not a record with a status as in the other
        // successful answers.
        return {token, Response::OK, "text/plain"};
    }

    Response SignInWithGoogle(const Request& request) {
        if (ValueOf(request, "project_id") != CLUB_PROJECT_ID) return Refused("unknown project");
        // Taken before the token is looked up, because GoogleSubject reads the map that
        // RefreshGoogleToken writes.
        const std::lock_guard lock(m_mutex);
        const std::optional<std::string> subject = GoogleSubject(ValueOf(request, "token"));
        if (!subject) return Refused("the token is not valid");
        return SignIn("google", *subject, ValueOf(request, "device_id_singular"));
    }

    Response SignInWithApple(const Request& request) {
        // Needs no lock, as the subject is read out of the token itself. Nothing marks the token
        // as used, and Caller and Delete accept the same one again.
        const std::optional<std::string> subject = SubjectOf(ValueOf(request, "token"), APPLE_TOKEN);
        if (!subject) return Refused("the token is not valid");
        const std::lock_guard lock(m_mutex);
        return SignIn("apple", *subject, ValueOf(request, "device_id_singular"));
    }

    Response SignInWithAmazon(const Request& request) {
        const std::optional<std::string> subject = SubjectOf(ValueOf(request, "token"), AMAZON_TOKEN);
        if (!subject) return Refused("the token is not valid");
        const std::lock_guard lock(m_mutex);
        // Without a device SignIn leaves the devices alone, so Caller finds an Amazon account by
        // its token and not by a device that was recorded here.
        return SignIn("amazon", *subject, "");
    }

    Response SilentSignIn(const Request& request) {
        const std::lock_guard lock(m_mutex);
        // The pointer leads into m_data and holds only while the lock is kept. It is null for an
        // unknown caller, who still gets an "OK" status, with "canLogin" false.
        const Account* account = Find(Caller(request));
        return Answer(Json::Object({{"canLogin", account != nullptr},
                                    {"anonymousUser", account && account->anonymous},
                                    {"emailAdded", account && !account->email.empty()}}));
    }

    Response Delete(const Request& request, const std::string& provider) {
        const std::string token = ValueOf(request, "token");
        if (provider == "google" && ValueOf(request, "project_id") != CLUB_PROJECT_ID) return Deleted(false);
        const std::lock_guard lock(m_mutex);
        const std::optional<std::string> subject = provider == "google"  ? GoogleSubject(token)
                                                   : provider == "apple" ? SubjectOf(token, APPLE_TOKEN)
                                                                         : SubjectOf(token, AMAZON_TOKEN);
        // An invalid token and a subject without an account both become "", so one check covers
        // them. Deleting twice with the same token therefore answers false the second time.
        const std::string id = subject ? IdOf(provider, *subject) : "";
        if (id.empty()) return Deleted(false);
        m_data.accounts.erase(id);
        // Otherwise a device would go on naming a pseudo id that has no account.
        std::erase_if(m_data.devices, [&](const auto& device) { return device.second == id; });
        Save();
        return Deleted(true);
    }

    Response AddFeedbackEmail(const Request& request) {
        const std::string email = ValueOf(request, "emailToAdd");
        // Only the length and the presence of an "@" are looked at, so "a@b" passes and "ab" does
        // not.
        if (email.size() > MAX_EMAIL_LENGTH || email.find('@') == std::string::npos) return Refused("not an address");
        const std::lock_guard lock(m_mutex);
        const std::string id = Caller(request);
        // Has to come before the assignment, because operator[] would create an empty account for
        // an unknown id.
        if (!Find(id)) return Refused("no such account");
        m_data.accounts[id].email = email;
        Save();
        return Answer(Json::Object());
    }

private:
    std::optional<std::string> GoogleSubject(const std::string& token) const {
        const auto found = m_googleTokens.find(Sha256(token));
        return found == m_googleTokens.end() ? std::nullopt : std::optional(found->second);
    }

    std::string IdOf(const std::string& provider, const std::string& subject) const {
        // The map is keyed by pseudo id, so finding the pair means going through the accounts one
        // by one.
        for (const auto& [id, account] : m_data.accounts) {
            if (account.provider == provider && account.subject == subject) return id;
        }
        return "";
    }

    const Account* Find(const std::string& id) const {
        const auto found = m_data.accounts.find(id);
        return found == m_data.accounts.end() ? nullptr : &found->second;
    }

    /// A pseudo id is shown to whoever holds the device, so alone it stands only for an account with no provider.
    std::string Anonymous(const std::string& id) const {
        // An unknown id and an account tied to a provider give the same "", so the caller cannot
        // tell which it was.
        const Account* account = Find(id);
        return account && account->anonymous ? id : "";
    }

    /// The account that the authentication fields name, or "".
    std::string Caller(const Request& request) const {
        const std::string token = ValueOf(request, "token");
        // A missing or unreadable number counts as NONE and ends in the default case. "5" leads to
        // AMAZON, where the token must yield a subject that has an account.
        switch (ParseNumber<int>(ValueOf(request, "auth_provider")).value_or(NONE)) {
            case GOOGLE: {
                const auto subject =
                    ValueOf(request, "project_id") == CLUB_PROJECT_ID ? GoogleSubject(token) : std::nullopt;
                return subject ? IdOf("google", *subject) : "";
            }
            case APPLE: {
                const auto subject = SubjectOf(token, APPLE_TOKEN);
                return subject ? IdOf("apple", *subject) : "";
            }
            case AMAZON: {
                const auto subject = SubjectOf(token, AMAZON_TOKEN);
                return subject ? IdOf("amazon", *subject) : "";
            }
            case LOCAL_APPLE:
            case LOCAL_AMAZON:
                return ValueOf(request, "publicKey").empty() ? "" : Anonymous(ValueOf(request, "pseudoId"));
            case ANONYMOUS: return Anonymous(ValueOf(request, "pseudoId"));
            default: {
                // Nothing but the device tells who asks.
                const auto found = m_data.devices.find(ValueOf(request, "device_id_singular"));
                return found == m_data.devices.end() ? "" : found->second;
            }
        }
    }

    Response SignIn(const std::string& provider, const std::string& subject, const std::string& device) {
        // Someone who signs in again keeps the pseudo id, and with it the feedback address. Only
        // an unknown pair gets a new id, "club-" and a made-up secret.
        std::string id = IdOf(provider, subject);
        if (id.empty()) {
            id = "club-" + MakeUpSecret();
            // The members left out take their defaults, so a new account is not anonymous and has
            // no address.
            m_data.accounts[id] = {provider, subject};
        }
        // A later sign-in on the same device replaces the entry, so the device leads to the latest
        // account.
        if (!device.empty()) m_data.devices[device] = id;
        Save();
        return Answer(Json::Object({{"pseudoId", id},
                                    {"anonymousUser", m_data.accounts[id].anonymous},
                                    {"emailAdded", !m_data.accounts[id].email.empty()}}));
    }

    static Response Deleted(bool deleted) {
        return {Json::Object({{"status", deleted ? "OK" : "ERROR"}, {"successfullyDeleted", deleted}}).Dump()};
    }

    void Save() const {
        // Writes all accounts again after each change. A failure is only logged: the change stays
        // in memory and the request still succeeds, but a restart would not know of it.
        if (const auto error = ReplaceFile(m_file, ToJsonValue(m_data).Dump(INDENT) + '\n')) {
            Log::Warning("Cannot keep the club's accounts: {}", error.message());
        }
    }

    std::string m_file;
    std::mutex m_mutex;
    Accounts m_data;
    std::set<std::string> m_usedCodes;                  // digests
    std::map<std::string, std::string> m_googleTokens;  // the subject, by the token's digest
};

}  // namespace

void AddClubBackend(Site& site) {
    // Shared, because the handlers outlive this function and must all work on the same accounts
    // and tokens.
    const auto backend = std::make_shared<ClubBackend>(site);
    // What is not named here, such as "token", "code", "emailToAdd" and "device_id_singular",
    // stays out of the log, and so does the body. A new parameter is left out until it is added.
    const std::set<std::string> harmless = {"deviceId", "project_id", "country", "auth_provider", "platform"};
    const auto add = [&](const char* name, Response (ClubBackend::*answer)(const Request&)) {
        site.routes.push_back({"POST", ROOT + std::string(name),
                               [backend, answer](const Request& request) { return (*backend.*answer)(request); },
                               harmless});
    };
    add("refreshGoogleToken", &ClubBackend::RefreshGoogleToken);
    add("signInWithGoogle", &ClubBackend::SignInWithGoogle);
    add("signInWithApple", &ClubBackend::SignInWithApple);
    add("signInWithAmazon", &ClubBackend::SignInWithAmazon);
    add("silentSignIn", &ClubBackend::SilentSignIn);
    add("addFeedbackEmail", &ClubBackend::AddFeedbackEmail);
    for (const char* provider : {"google", "apple", "amazon"}) {
        std::string name = provider;
        // Turns "google" into "Google", which makes the path "/club/deleteGoogleUser".
        name[0] = char(std::toupper(name[0]));
        site.routes.push_back({"POST", ROOT + ("delete" + name + "User"),
                               [backend, provider = std::string(provider)](const Request& request) {
                                   return backend->Delete(request, provider);
                               },
                               harmless});
    }
    site.settings.Set("club_backend_url", site.url + "/club");
    site.settings.Set("club_backend_dev_url", site.url + "/club");
}

}  // namespace tools
