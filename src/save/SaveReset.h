// The developer's reset of every saved record writes default files itself and then quits: before it
// does, the save's writer is closed, so that nothing it holds and no save step or quit-time write after
// it reaches the disk.
#pragma once

// Nothing while no save object exists.
void CloseSaveWriterForReset();
