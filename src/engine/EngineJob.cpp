/*
 * Makes a uniquely named temporary folder that is deleted with its last shared owner.
 */
#include "engine/EngineJob.h"

#include "platform/Folders.h"

std::shared_ptr<QTemporaryDir> NewJobWorkFolder()
{
    auto folder = std::make_shared<QTemporaryDir>(TemporaryFolder() + QStringLiteral("/quorvane-job-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    return folder;
}
