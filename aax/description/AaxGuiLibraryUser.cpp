/*
 * Counts live GuiLibraryUser objects in a process-wide atomic; each object's library member does
 * the actual initialising and shutting down.
 */
#include "AaxGuiLibraryUser.h"

#include <atomic>

namespace vantor::aax
{
namespace
{
std::atomic<int> liveUsers{0};
}

GuiLibraryUser::GuiLibraryUser()
{
    ++liveUsers;
}

GuiLibraryUser::~GuiLibraryUser()
{
    --liveUsers;
}

int GuiLibraryUser::liveCount()
{
    return liveUsers.load();
}
} // namespace vantor::aax
