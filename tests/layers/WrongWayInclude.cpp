// Built only by the test LayersRefuseWrongWayInclude, against the generation layer's view of the
// sources: the file layer stands above it, so this include must not be found.
#include "files/SafeFileSave.h"
#include "generate/Compute.h"
