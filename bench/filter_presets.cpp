// The filter part of a preset: an item with N filters (every type in turn,
// each field set away from its value) is written as a preset text, parsed
// and read into a second item, and the median time of each step is printed
// for a few sizes up to the most filters a preset may name.
//
//   bench_filter_presets [rounds]
#include "BenchSupport.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetFilterKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <variant>
#include <vector>

namespace {

// Appends an item holding one general object and makes it current, so of two calls in a row the
// second item ends up as the current one.
std::shared_ptr<batchObject> AddItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    BatchItems.append(item);
    CurrentBatchIndex = int(BatchItems.size() - 1);
    return item;
}

// Adds 1 to 7 to each int field and appends a numbered text to each QString field; fields of other
// types stay as they are. The + 1 keeps the shift from being zero: n = 6 adds 7, n = 7 adds 1.
void ChangeFields(FilterObject &record, int n)
{
    for (const auto &f : FilterObject::Fields()) {
        // These two keep what CreateFilter gave them, so the record stays the type of filter it
        // was made as.
        if (f.presetKey().endsWith(QStringLiteral("filterKind")) || f.presetKey().endsWith(QStringLiteral("filterType")))
            continue;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(record.*member)>;
                // The lambda is instantiated for every member type the variant can hold, so the
                // branches that don't fit must be discarded at compile time.
                if constexpr (std::is_same_v<T, int>)
                    record.*member += n % 7 + 1;
                else if constexpr (std::is_same_v<T, QString>)
                    record.*member += QStringLiteral("text %1").arg(n);
            },
            f.member);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    UseTemporaryHome(home.path());
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    const auto types = FilterTypes();
    for (const int filters : {1, 10, 50, kMaxPresetFilters}) {
        // Emptied for each size so that the source lands at index 0, the item BuildPresetText(0)
        // writes.
        BatchItems.clear();
        const auto source = AddItem();
        for (int i = 0; i < filters; ++i) {
            auto record = CreateFilter(QLatin1String(types[std::size_t(i) % types.size()].filterType));
            ChangeFields(*record, i);
            source->EncodeFilterObjects << record;
        }
        // Added after the source, so it is current (index 1) when the preset is read.
        const auto target = AddItem();
        std::vector<double> write, parse, read;
        qsizetype bytes = 0;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            const QString text = BuildPresetText(0);
            write.push_back(t.nsecsElapsed() / 1e6);
            // Measured between two timings, so the UTF-8 conversion counts towards neither.
            bytes = text.toUtf8().size();
            t.restart();
            const SettingsElements elements(text);
            parse.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            ApplyPresetElements(elements);
            read.push_back(t.nsecsElapsed() / 1e6);
        }
        // The target is reused in every round, so this also catches a read that adds to the
        // filters instead of replacing them: 10 filters over 10 rounds would give 100.
        if (target->EncodeFilterObjects.size() != filters) {
            std::fprintf(stderr, "%d filters were written, %lld read\n", filters,
                         static_cast<long long>(target->EncodeFilterObjects.size()));
            return 1;
        }
        std::printf("%3d filters: %7.1f KB; write %7.2f ms, parse %7.2f ms, read %7.2f ms (medians of %d)\n",
                    filters, bytes / 1024.0, MedianOf(write), MedianOf(parse), MedianOf(read), rounds);
    }
    return 0;
}
