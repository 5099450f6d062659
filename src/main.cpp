// Orvik: steer a fox cub across the ice.
#include "app/ApplicationHost.h"

int main() {
    ApplicationHost* host = ApplicationHost::NativeStart();
    const int status = host->run();
    ApplicationHost::NativeStop();
    return status;
}
