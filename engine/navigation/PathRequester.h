#pragma once

#include "engine/navigation/Path.h"

namespace QZ::Vorlund::Engine {

/// Asks for one path at a time. The answer comes in the next navigation phase of a frame.
class PathRequester final : public Component {
public:
    /// Both cancel the request before. A path can be started only once.
    void StartPath(Vector3 start, Vector3 end);
    void StartPath(const Shared<Path>& path);
    /// The path finishes with an error, and is not announced.
    void CancelRequest();
    /// The path that was started last.
    const Shared<Path>& CurrentPath() const { return _path; }

    Event<const Shared<Path>&> onPathFinished;

private:
    class Queue;

    void Finish();

    Shared<Path> _path;
};

}  // namespace QZ::Vorlund::Engine
