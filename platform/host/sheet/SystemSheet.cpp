/*
 * Queues system sheets and shows the one at the front. The handle's methods post their work to the
 * main thread, where the queue and the view are touched, so the atomic counter is the one thing
 * here that callers' threads share. PresentFirst brings the view and the pause in line with the
 * queue whenever its front changes.
 */
#include "platform/host/sheet/SystemSheet.h"

#include <atomic>
#include <deque>

#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/host/sheet/SheetView.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

struct Request {
    std::uint64_t id;
    SystemSheet handle;
    SheetDef def;
};

// Counted up before use, so the first id is 1 and the 0 of an empty handle finds no request.
std::atomic<std::uint64_t> s_lastId = 0;
std::deque<Request> s_requests;  // the first is up
Ref<SheetView> s_view;

auto Find(std::uint64_t id) {
    return std::ranges::find(s_requests, id, &Request::id);
}

void PresentFirst() {
    if (s_view) s_view->GetObject().DestroyNow();
    // The pause is lifted once no sheet waits; from one sheet straight to the next it stays on.
    if (s_requests.empty()) return World::SetPaused(PauseReason::SystemSheet, false);

    InputFeed::AbandonGestures();
    World::SetPaused(PauseReason::SystemSheet, true);
    const Request& request = s_requests.front();
    s_view = SheetView::Create(request.handle, request.def);
    if (request.def.onShown) Guarded(request.def.onShown);
}

}  // namespace

SystemSheet SystemSheet::Show(SheetDef def) {
    SystemSheet sheet;
    sheet.m_id = ++s_lastId;
    MainThread::Post([sheet, def = std::move(def)] {
        s_requests.push_back({sheet.m_id, sheet, def});
        // With more than one request another sheet is up already, and this one is presented when
        // those before it have closed.
        if (s_requests.size() == 1) PresentFirst();
    });
    return sheet;
}

void SystemSheet::Change(std::function<void(SheetDef&)> change) const {
    MainThread::Post([id = m_id, change = std::move(change)] {
        const auto request = Find(id);
        if (request == s_requests.end()) return;
        change(request->def);
        // A sheet that still waits just keeps the changed definition and is built from it later.
        if (request == s_requests.begin() && s_view) s_view->Apply(request->def);
    });
}

void SystemSheet::Close(SheetAnswer answer) const {
    MainThread::Post([id = m_id, answer] {
        const auto request = Find(id);
        if (request == s_requests.end()) return;
        // Taken out first because erasing destroys the request, and called last so that the
        // callback finds this sheet gone and the next one up. A second Close no longer finds the
        // id and does nothing.
        const auto onClosed = std::move(request->def.onClosed);
        const bool wasUp = request == s_requests.begin();
        s_requests.erase(request);
        if (wasUp) PresentFirst();
        if (onClosed) onClosed(answer);
    });
}

}  // namespace engine
