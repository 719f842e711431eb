/*
 * Keeps the installed drawing layer in one atomic pointer, published with release and read with
 * acquire.
 */
#include "model/tree/kvxRendering.h"

#include <atomic>

namespace {
std::atomic<TkvxRendering *> installed{nullptr};
}

TkvxRendering *kvxRendering()
{
    return installed.load(std::memory_order_acquire);
}

void kvxSetRendering(TkvxRendering *rendering)
{
    installed.store(rendering, std::memory_order_release);
}
