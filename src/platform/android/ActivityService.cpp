/*
 * Defines the shared pointer to the running activity, null until one is set.
 */
#include "platform/android/ActivityService.h"

namespace android {

ActivityService* ActivityService::current_ = nullptr;

}  // namespace android
