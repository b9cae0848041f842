/*
 * Gathers an assembly's item, preferences and request, and gives checked access to them: a null
 * pointer throws.
 */
#include "command/AssemblyContext.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "settings_files/Preferences.h"

#include <stdexcept>
#include <string>

AssemblyInput AssemblyInputAt(int row, const AssemblyRequest &request)
{
    AssemblyInput input;
    input.item = BatchItemAt(row);
    if (!input.item)
        throw std::runtime_error("No batch item at row " + std::to_string(row));
    input.row = row;
    input.prefs = &Prefs();
    input.request = request;
    return input;
}

// The const covers the pointer, not the item, so the item can be changed through a const context.
batchObject &AssemblyContext::item() const
{
    if (!input.item)
        throw std::runtime_error("The assembly has no batch item");
    return *input.item;
}

const Preferences &AssemblyContext::prefs() const
{
    if (!input.prefs)
        throw std::runtime_error("The assembly has no preferences record");
    return *input.prefs;
}

QString JoinSeparateAudioOutputs(const AssemblyContext &ctx, const QString &duration)
{
    QString text;
    // ffmpeg applies output options to the next file named, so each output repeats the duration: "
    // -vn" with " -t 5" gives " -vn -t 5 -y " and the quoted path.
    for (const AssemblyContext::SeparateAudioOutput &output : ctx.SeparateAudioOutputs)
        text += output.options + duration + QStringLiteral(" -y ") + QuotePath(output.path);
    return text;
}
