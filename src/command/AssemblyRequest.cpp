#include "command/AssemblyRequest.h"

QList<DashRepresentation> DefaultDashRepresentations()
{
    return {
        {QStringLiteral("1280x720"), QStringLiteral("1500k")},
        {QStringLiteral("640x360"), QStringLiteral("750k")},
        {QStringLiteral("320x180"), QStringLiteral("500k")},
        {QStringLiteral("160x90"), QStringLiteral("250k")},
    };
}

AssemblyRequest &WindowJobState()
{
    static AssemblyRequest state;
    return state;
}
