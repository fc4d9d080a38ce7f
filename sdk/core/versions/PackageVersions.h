/// The versions of the SDK's packages, for the debug console's "Versions" tab. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Event.h"
#include "platform/culture/DateTime.h"

namespace ombrelo {

/// `{"Ombrelo Base", "2.0.74", DateTime{2024, 1, 2}}`.
struct PackageVersion {
    std::string name;
    std::string version;
    std::optional<engine::DateTime> date;

    /// "Ombrelo Base: 2.0.74 January 02, 2024".
    std::string ToString() const;
    std::string GetFormattedDate() const;

    /// "SuperAwesome" gives "Super Awesome Package".
    std::string GetFormattedName() const;
};

/// A package's provider, which hands its list to `PackageVersions::AddSDKVersion`.
class IOnPackageVersionAdd {
public:
    virtual ~IOnPackageVersionAdd() = default;
    virtual void OnPackageVersionAdd() = 0;
};

class PackageVersions {
public:
    /// The console listens here, then calls `Init`.
    static inline engine::Event<const std::vector<PackageVersion>&> OnSDKVersionAdded;

    /// Each package registers its provider from its start hook.
    template <std::derived_from<IOnPackageVersionAdd> Provider>
    static void Register() {
        s_providers.push_back([]() -> std::unique_ptr<IOnPackageVersionAdd> { return std::make_unique<Provider>(); });
    }

    /// Asks a fresh one of every provider, in the order of their registration. One that throws ends the pass.
    static void Init();

    static void AddSDKVersion(const std::vector<PackageVersion>& versions) { OnSDKVersionAdded.Raise(versions); }

private:
    static inline std::vector<std::unique_ptr<IOnPackageVersionAdd> (*)()> s_providers;
};

class OmbreloBasePackageVersions final : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class OmbreloIntroPackageVersions final : public IOnPackageVersionAdd {
public:
    static constexpr const char* PACKAGE_NAME = "Ombrelo Intro Animator";

    void OnPackageVersionAdd() override;
};

}  // namespace ombrelo
