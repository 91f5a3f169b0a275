/*
 * Queues path requests and answers them together in the frame's navigation phase. StartPath marks
 * the path as queued and adds its requester to the queue; Run later has each requester search and
 * raise its event. The path's state connects the two, since only a path that is still queued is
 * searched.
 */
#include "engine/navigation/PathRequester.h"

namespace QZ::Vorlund::Engine {

/// The service that answers the frame's requests, in the order they were made.
class PathRequester::Queue : public Tracked {
public:
    Queue() { World::Current().On(FramePhase::Navigation, {this, &Queue::Run}); }

    OrderedSet<Ref<PathRequester>> waiting;

private:
    void Run() {
        if (waiting.empty()) return;
        // The set is emptied before the loop, so a request that a listener makes waits for the
        // next run and does not alter the set being walked.
        for (const Ref<PathRequester>& requester : std::exchange(waiting, {})) {
            if (requester) Guarded(requester.Get(), [&] { requester->Finish(); });
        }
    }
};

void PathRequester::StartPath(Vector3 start, Vector3 end) {
    StartPath(MakeShared<StartToEndPath>(start, end));
}

void PathRequester::StartPath(const Shared<Path>& path) {
    if (path->_state != PathState::Created) {
        throw std::invalid_argument("The path has been started before");
    }
    // Has to come before `_path` is replaced, or the earlier path would stay queued for good.
    CancelRequest();
    _path = path;
    _path->_state = PathState::Queued;
    Service<Queue>().waiting.Add(this);
}

void PathRequester::CancelRequest() {
    if (_path) _path->_state = PathState::Finished;
}

void PathRequester::Finish() {
    // Held here because a listener may start another path, which replaces `_path`.
    const Shared<Path> path = _path;
    // A cancelled path is already finished, and leaves here without a search or an event.
    if (std::exchange(path->_state, PathState::Finished) != PathState::Queued) return;
    path->points = path->Search();
    onPathFinished.Raise(path);
}

}  // namespace QZ::Vorlund::Engine
