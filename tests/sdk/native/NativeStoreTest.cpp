/*
 * Checks the key-value store behind VexaTools from both ends: the enciphered text in
 * engine/native_store.json, and what the synchronous and asynchronous calls give back. A case
 * first calls Wake, or does so inside Launch when it needs an earlier run of the application. Such
 * a run happens in a child process, so the data folder is what carries a value over to the next
 * start. To make something go wrong, a case spoils the cipher settings, redefines a method of the
 * Java bridge or sends a message by hand.
 */
#include "platform/base/Strings.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "platform/scene/World.h"
#include "sdk/core/native/AES.h"
#include "sdk/core/native/VexaTools.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/Shell.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

constexpr const char* BRIDGE = "com.ombrelo.tools.stagio.StagioBridge";

class NativeStoreTest : public test::SdkTest {
protected:
    // The object has to be called "VexaTools", because the Java side addresses its messages to an
    // object by that name. The saved data is set up before the component is added.
    void Wake() {
        SavedData::Init();
        Object::Create("VexaTools").Add<VexaTools>();
        RunFrames();
    }
};

TEST_F(NativeStoreTest, AValueIsCiphertextOnDiskAndReadsBackAtTheNextStart) {
    Launch([&] {
        Wake();
        VexaTools::SetValue("plain-key", "plain-välue");
        const std::string onDisk = Read("engine/native_store.json").value();
        // Key and value both begin with "plain", so this one search covers both.
        EXPECT_FALSE(Contains(onDisk, "plain"));
        // Enciphering the same text again has to give the same result, or neither this comparison
        // nor a lookup by enciphered key could work.
        EXPECT_TRUE(Contains(onDisk, '"' + AES::Encrypt("plain-key") + "\":\"" + AES::Encrypt("plain-välue") + '"'));
    });
    // The parent wakes its own SDK after the child has ended, since Launch must come before this
    // process starts a thread.
    Wake();
    EXPECT_EQ(VexaTools::GetValue("plain-key", "none"), "plain-välue");
    VexaTools::RemoveValue("plain-key");
    EXPECT_EQ(VexaTools::GetValue("plain-key", "none"), "none");
}

TEST_F(NativeStoreTest, AWriteThatDoesNotEncipherIsLoggedAndChangesNothing) {
    Wake();
    ASSERT_TRUE(VexaTools::SetValue("key", "kept"));
    const std::string before = Read("engine/native_store.json").value();

    // AES in CBC mode takes a vector of 16 bytes and this one has 9, so each later attempt to
    // encipher fails.
    SdkSettings::current.native_store_vector = "too short";
    EXPECT_FALSE(VexaTools::SetValue("key", "other"));
    EXPECT_FALSE(VexaTools::RemoveValue("key"));
    EXPECT_EQ(TimesLogged("VexaTools::SetValue: "), 1);
    EXPECT_EQ(TimesLogged("VexaTools::RemoveValue: "), 1);
    // The whole file is compared, so a half-made change to another entry would show as well.
    EXPECT_EQ(Read("engine/native_store.json"), before);
}

TEST_F(NativeStoreTest, WritesThatHaveNotReachedTheStoreAreMadeWhenTheGameQuits) {
    Launch([&] {
        Wake();
        VexaTools::SetValueAsync("key", "first");
        // Behind the first, which waits for its cipher.
        VexaTools::SetValueAsync("key", "last");
        // No frame runs between the two calls and the quit, so both writes are still on their way.
        // Reading "last" afterwards shows that the second was neither dropped nor overtaken by the
        // first.
        World::Quit();
    });
    Wake();
    EXPECT_EQ(VexaTools::GetValue("key", "none"), "last");
}

TEST_F(NativeStoreTest, TheCipherAgreesWithTheOpensslCommand) {
    SdkSettings& settings = SdkSettings::current;
    settings.native_store_pass_phrase = "phrase";
    settings.native_store_salt = "salt-salt";
    settings.native_store_vector = "0123456789abcdef";
    // The command prints the key as pairs of hex digits parted by colons. With these and the line
    // end removed, 64 digits remain for the 32 bytes, which is the form that -K takes.
    const std::string key = test::Shell(
        "openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:phrase -kdfopt salt:salt-salt -kdfopt iter:1000 PBKDF2"
        " | tr -d ':\\n'");
    // These 29 bytes fill one block of 16 and part of a second, so both the chaining and the
    // padding are compared. The text must stay free of quotes and percent signs, since it goes
    // through printf in the shell.
    const std::string text = "a text of more than one block";
    const std::string theirs = test::Shell(fmt::format("printf '{}' | openssl enc -aes-256-cbc -base64 -A -K {} -iv {}",
                                                       text, key, ToHex(settings.native_store_vector)));

    EXPECT_EQ(AES::Encrypt(text), Trim(theirs));
    EXPECT_EQ(AES::Decrypt(Trim(theirs)), text);
    // Three ways to fail: characters outside base64, three bytes that make no whole block, and one
    // whole block that does not end in valid padding.
    for (const char* damaged : {"not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_THROW(AES::Decrypt(damaged), CipherError) << damaged;
    }
}

TEST_F(NativeStoreTest, OperationsOnAKeyKeepTheirOrderAndOneWithoutAReplyGivesWayAfterTenSeconds) {
    Wake();
    std::vector<std::string> results;
    const auto got = [&](const std::string& value) { results.push_back(value); };
    const auto set = [&](bool done) { results.push_back(done ? "set" : "not set"); };
    VexaTools::GetValueAsync("key", got, "default");
    VexaTools::SetValueAsync("key", "first", set);
    VexaTools::GetValueAsync("key", got, "default");
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));

    // From here on the bridge swallows the write and sends no reply, so the read queued behind it
    // on the same key has to wait too.
    Java::Redefine(BRIDGE, "setValueAsync", [](const JavaArguments&) {});
    VexaTools::SetValueAsync("key", "lost", set);
    VexaTools::GetValueAsync("key", got, "default");
    // Still nothing after 9.9 seconds. Once the write gives way, it reports "not set" and the read
    // goes ahead, finding "first" because "lost" was never stored.
    EXPECT_FALSE(RunUntil([&] { return results.size() > 3; }, 9.9f));
    ASSERT_TRUE(RunUntil([&] { return results.size() == 5; }));
    EXPECT_EQ(results, (std::vector<std::string>{"default", "set", "first", "not set", "first"}));
}

TEST_F(NativeStoreTest, AnAnswerThatDoesNotDecipherGivesTheDefaultInEitherForm) {
    Wake();
    for (const char* answer : {"", "not base64!", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Java::Redefine(BRIDGE, "getValue", [answer](std::string, std::string) { return std::string(answer); });
        EXPECT_EQ(VexaTools::GetValue("key", "default"), "default") << answer;
    }

    // The reply is JSON within JSON: the inner object is dumped to a string, which becomes the
    // value of the outer message.
    Java::Redefine(BRIDGE, "getValueAsync", [](std::string key, std::string) {
        const Json reply = Json::Object({{"operation", "get"}, {"key", key}, {"value", "not base64!"}});
        Java::SendMessage("VexaTools", "OnReceiveNativeEvent",
                          Json::Object({{"key", "receivedAsyncValue"}, {"value", reply.Dump()}}).Dump());
    });
    std::optional<std::string> got;
    VexaTools::GetValueAsync(
        "key", [&](const std::string& value) { got = value; }, "default");
    // Five seconds is less than the ten after which an unanswered operation gives way, so the
    // default must come from the failed deciphering and not from the time limit.
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }, 5));
    EXPECT_EQ(got, "default");
}

TEST_F(NativeStoreTest, MalformedMessagesArePassedOverAndTheNextGoodOneArrives) {
    Wake();
    std::vector<std::string> referrers;
    VexaTools::onReceivedInstallReferer.Subscribe(this, [&](const InstallRefererData& referrer) {
        referrers.push_back(referrer.name + '|' + referrer.medium + '|' + referrer.source);
    });
    const auto send = [](const std::string& text) { Java::SendMessage("VexaTools", "OnReceiveNativeEvent", text); };
    // Each text is sent twice, as the whole message and as the value inside a well-formed one, so
    // that both stages of parsing meet it.
    for (const std::string& text : BadTexts()) {
        send(text);
        send(Json::Object({{"key", "receivedAsyncValue"}, {"value", text}}).Dump());
    }
    // "bare" has no equals sign and is passed over, the first of the two sources counts, and the
    // absent medium stays empty, which gives "spring||one".
    send(R"({"key":"receivedInstallReferer","value":"bare&utm_source=one&utm_source=two&utm_campaign=spring"})");
    RunFrames();

    // The second comes from the saved data, and not from the library with its own referrer.
    VexaTools::RequestInstallReferer();
    EXPECT_EQ(referrers, (std::vector<std::string>{"spring||one", "spring||one"}));
}

}  // namespace
}  // namespace ombrelo
