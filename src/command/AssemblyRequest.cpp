#include "command/AssemblyRequest.h"

AssemblyRequest &WindowJobState()
{
    static AssemblyRequest state;
    return state;
}
