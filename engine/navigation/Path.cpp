/*
 * Answers a start-to-end path by handing its two points to the navigation mesh service.
 */
#include "engine/navigation/Path.h"

#include "engine/navigation/NavMesh.h"

namespace QZ::Vorlund::Engine {

std::vector<Vector3> StartToEndPath::Search() const {
    return Service<NavMesh>().FindWay(requestedStart, requestedEnd);
}

}  // namespace QZ::Vorlund::Engine
