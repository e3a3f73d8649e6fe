#include "h5manager.h"

H5Manager *H5Manager::instance()
{
    static H5Manager manager;
    return &manager;
}

// The scheme handler of the embedded pages joins here.
void H5Manager::init() {}

void H5Manager::cleanup() {}
