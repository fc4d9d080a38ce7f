/// Gives a test of the game the test ad service, at every location that the game asks for. Forced ads are ten minutes
/// apart, so that they stay out of the way.
#pragma once

namespace test {

enum class AdOutcome { Completed, Skipped, StaysUp };

/// For a test without the SDK root: starts the saved data, the configuration and the facade, and steps the facade each
/// frame. The ads are loaded a second later.
void StartTestAds(AdOutcome outcome);

/// For a test that starts the whole application: call it first. It leaves the configuration in the data folder.
void InstallTestAds(AdOutcome outcome);

/// Gives the configuration's network 100 its connector, which the game has only once a tester asks for test ads.
/// The two above call it.
void RegisterTestAdService();

/// How the ads end from now on; the callback comes within three frames of the show.
void SetAdOutcome(AdOutcome outcome);

}  // namespace test
