/// What the connectors to real ad networks have in common.
#pragma once

#include <map>

#include "sdk/ads/AdService.h"
#include "sdk/core/reporting/SDKDebug.h"

namespace ombrelo {

class NetworkConnector : public AdService {
public:
    /// What the network's SDK throws in these two is logged, and the answer is false.
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) final;
    bool ShowAd(AdData& ad) final;

protected:
    struct Names {
        SDKDebug::ServiceName service;
        const char* platform;         // in impressions
        const char* logPrefix;        // in the SDK log, before ": "
        const char* exceptionPrefix;  // in the engine log
    };

    /// Whether the ad that is up counts as watched.
    bool completed = false;

    NetworkConnector(int id, Names names) : AdService(id), m_names(names) {}

    /// Only for an empty unit.
    virtual bool Load(AdData& ad, const std::optional<AdPreferences>& preferences) = 0;
    virtual bool Show(AdData& ad) = 0;

    static const std::string& KeyForAge(const std::string& underTheLimit, const std::string& overTheLimit);

    void InitDebugService() const { SDKDebug::InitDebugService(m_names.service); }
    bool IsInTestMode() const { return SDKDebug::IsServiceInTestMode(m_names.service); }

    /// Writes to the SDK log.
    void Note(std::string_view text) const;

    /// Marks the unit loading, and makes it the one that the load reports of its kind describe.
    void StartLoading(AdData& ad);
    void ReportLoad(std::string_view type, const std::string& failureReason = {}) const;

    /// With the location of the last show, to the link and to all trackers.
    void Track(std::string_view event, std::string_view type, const std::optional<ImpressionData>& = {}) const;
    std::optional<ImpressionData> GetImpressionData(std::string_view type) const;

    /// The ad is on the screen. An interstitial has been watched with that; the others have yet to be.
    void MarkOpened(std::string_view type);
    void FinishShow(std::string_view type, const std::optional<ImpressionData>& impression = {});

private:
    template <class Call>
    bool Attempt(std::string_view operation, Call call) const;

    Names m_names;
    std::map<std::string, const AdData*, std::less<>> m_lastAdData;
};

}  // namespace ombrelo
