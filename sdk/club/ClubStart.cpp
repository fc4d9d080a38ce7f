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

/// The stored account is read back from the native store once the club's service has answered, and then checked
/// with the backend after each download of the club configuration. Until the service answers no account call can
/// be made, and a game whose club stays closed has no need of the native store's cipher.
void StartAccount() {
    Start<DatabaseConnector>("DatabaseConnector");
    Start<Authentication>("Authentication");
    if (BuildStore::current == Store::Google) Start<GoogleSignInWrapper>("GoogleSignInWrapper");

    SubscriptionDataConfig::onLoad.SubscribeForever([] {
        static bool readBack = false;
        if (!SubscriptionDataConfig::isLoadedFromServer) return;
        if (std::exchange(readBack, true)) return Authentication::SignInSilently();
        Routines::Start([]() -> Routine {
            while (!VexaTools::instance) co_await RealSeconds(NATIVE_STORE_CHECK);
            AuthenticationData::Init(Authentication::SignInSilently);
        }());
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
