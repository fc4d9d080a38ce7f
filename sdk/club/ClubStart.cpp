#include "sdk/club/ClubStart.h"

#include "sdk/club/account/Authentication.h"
#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/DatabaseConnector.h"
#include "sdk/club/account/GoogleSignInWrapper.h"
#include "sdk/club/analytics/SubscriptionABTesting.h"
#include "sdk/club/config/Store.h"
#include "sdk/club/config/SubscriptionListener.h"
#include "sdk/club/debug/SubscriptionSelfTest.h"
#include "sdk/club/debug/SubscriptionTab.h"
#include "sdk/club/gate/GateScene.h"
#include "sdk/club/navigation/LoadingPanelTemplate.h"
#include "sdk/club/navigation/StartPanel.h"
#include "sdk/club/page/ClubScene.h"
#include "sdk/club/popups/PopupTemplates.h"
#include "sdk/club/signin/AccountPopups.h"
#include "sdk/club/signin/SubscriptionSignInScreen.h"
#include "sdk/club/util/SubscriptionSoundManager.h"
#include "sdk/core/native/VexaTools.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float NATIVE_STORE_CHECK = 0.1f;  // seconds

bool s_accountReadBack = false;
bool s_checkWaiting = false;  // a download came before the account was read back

template <class Service>
void Start(const char* name) {
    Object::Create(name).Add<Service>();
}

/// Kept across scenes, so that the gate's refusal is heard out although it closes the club.
void StartSounds() {
    Object& object = Object::Create("SubscriptionSounds");
    object.KeepAcrossScenes();
    auto& manager = object.Add<SubscriptionSoundManager>();
    manager.audioSource = object.Add<AudioSource>();
    manager.sounds = {{SubscriptionSound::ButtonClick, AudioClip::Load("Sounds/Club/ButtonClick")},
                      {SubscriptionSound::Cheer, AudioClip::Load("Sounds/Club/Cheer")},
                      {SubscriptionSound::Wrong, AudioClip::Load("Sounds/Club/Wrong")}};
}

/// The stored account is read back from the native store at start, as soon as the tools bridge is there, and then
/// checked with the backend after each download of the club configuration. A check waits for the read, whose late
/// answers would otherwise undo what the backend said.
void StartAccount() {
    Start<DatabaseConnector>("DatabaseConnector");
    Start<Authentication>("Authentication");
    if (BuildStore::current == Store::Google) Start<GoogleSignInWrapper>("GoogleSignInWrapper");

    Routines::Start([]() -> Routine {
        while (!VexaTools::instance) co_await RealSeconds(NATIVE_STORE_CHECK);
        AuthenticationData::Init([] {
            s_accountReadBack = true;
            if (std::exchange(s_checkWaiting, false)) Authentication::SignInSilently();
        });
    }());
    SubscriptionDataConfig::onLoad.SubscribeForever([] {
        if (!SubscriptionDataConfig::isLoadedFromServer) return;
        if (s_accountReadBack) return Authentication::SignInSilently();
        s_checkWaiting = true;
    });
}

}  // namespace

void RegisterClub() {
    AuthenticationConfig::ReadSettings();
    SubscriptionListener::Init();

    club::RegisterStandardPopups();
    club::RegisterLoadingPanel();
    club::RegisterStartPanel();
    club::RegisterClubScenes();
    club::RegisterGateScenes();
    RegisterSignInScenes();
    RegisterAccountPopups();

    IntegrationTest::Register<OmbreloSubscriptionTest>("Ombrelo.SubscriptionTest");
    PackageVersions::Register<OmbreloSubscriptionPackageVersions>();
}

void StartClub() {
    StartSounds();
    StartAccount();
    SubscriptionTab::AddToConsole();
    Start<SubscriptionDataConfig>("SubscriptionDataConfig");
    SubscriptionABTesting::AutoInit();
}

}  // namespace ombrelo
