// Threads that do background work beside the frame loop (the save writer) say so, so that on a busy or
// single-core device the scheduler lets them wait while the main thread finishes its frame.
#pragma once

namespace engine {

// Lowers the calling thread's scheduling priority; a refusal by the system is ignored (the thread then
// runs as before).
void MarkCurrentThreadBackground();

}  // namespace engine
