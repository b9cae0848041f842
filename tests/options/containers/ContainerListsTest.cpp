// Choosing a container refills every list of the stream windows: over the
// container list, each container chosen after each other one leaves the
// lists it leaves when chosen first, so that no list of the container
// before stays (a container without audio or video offers no such rows).
#include "ContainerTestSupport.h"

#include "options/containers/FillAudioOnlyOptions.h"

#include <map>

namespace {

using C = ContainerControl;

constexpr ContainerControl Lists[] = {
    C::Convert_FileExtension, C::Convert_VideoCodec, C::VideoResolution,         C::VideoBitrateManual,
    C::VideoFPS,              C::Convert_AudioCodec, C::Convert_AudioSampleRate, C::Convert_AudioBitrate,
    C::Convert_AudioChannels,
};

} // namespace

class ContainerLists : public ContainerTest
{
protected:
    // Every container key with its tables: the video containers (not one
    // whose audio table is still to come), then the audio-only ones ("OGG"
    // once: with video it is the video container).
    static QStringList Keys()
    {
        QStringList keys;
        for (const VideoContainerRow &row : VideoContainerRows())
            if (row.FillVideoOptions && (row.FillAudioOptions || !row.hasAudioTable))
                keys << row.key;
        for (const QString &key : AudioOnlyContainerKeys())
            if (!keys.contains(key, Qt::CaseInsensitive))
                keys << key;
        return keys;
    }
    // The container applied to the item as a click on its row does.
    void Apply(const QString &key)
    {
        batchObject &item = *CurrentBatchItem();
        item.EncodeContainer = key;
        item.EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
        item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
        LoadingControls = true;
        ApplyContainerOptions(key, false);
        LoadingControls = false;
    }
    std::map<ContainerControl, QStringList> ListsNow() const
    {
        std::map<ContainerControl, QStringList> lists;
        for (const ContainerControl c : Lists)
            lists[c] = Rows(c);
        return lists;
    }
    void Fresh()
    {
        ResetBatchGlobals();
        target = ItemRecordTarget();
        NewItem(1, true);
    }
};

TEST_F(ContainerLists, EachContainerAfterEachOtherLeavesItsOwnLists)
{
    const QStringList keys = Keys();
    for (const char *built : {"MP4", "MOV", "OGG", "FLV", "3GP", "ASF", "RealMedia", "AVS", "GIF", "WEBP", "MP3"})
        ASSERT_TRUE(keys.contains(QLatin1String(built))) << built;
    std::map<QString, std::map<ContainerControl, QStringList>> first;
    for (const QString &key : keys) {
        Fresh();
        Apply(key);
        first[key] = ListsNow();
        EXPECT_FALSE(first[key].at(C::Convert_FileExtension).isEmpty()) << key;
    }
    for (const QString &before : keys) {
        for (const QString &key : keys) {
            if (key == before)
                continue;
            Fresh();
            Apply(before);
            Apply(key);
            const auto now = ListsNow();
            for (const ContainerControl c : Lists)
                EXPECT_EQ(now.at(c), first[key].at(c))
                    << key.toStdString() << " after " << before.toStdString() << ": " << ContainerControlName(c);
        }
    }
}

TEST_F(ContainerLists, AContainerWithoutAudioOffersNoAudioRowsAndOneWithoutVideoNoVideoRows)
{
    Fresh();
    Apply(QStringLiteral("MKV"));
    ASSERT_FALSE(Rows(C::Convert_AudioCodec).isEmpty());
    for (const char *key : {"GIF", "WEBP"}) {
        SCOPED_TRACE(key);
        Apply(QLatin1String(key));
        for (const ContainerControl c :
             {C::Convert_AudioCodec, C::Convert_AudioSampleRate, C::Convert_AudioBitrate, C::Convert_AudioChannels})
            EXPECT_TRUE(Rows(c).isEmpty()) << ContainerControlName(c);
        // An audio stream added to such an item gets no rows either.
        ApplyAudioOptionsForContainer(QLatin1String(key), false);
        EXPECT_TRUE(Rows(C::Convert_AudioCodec).isEmpty());
    }
    Apply(QStringLiteral("MP3"));
    EXPECT_TRUE(Rows(C::Convert_VideoCodec).isEmpty()) << "an audio-only container offers no video codec";
    EXPECT_FALSE(Rows(C::Convert_AudioCodec).isEmpty());
}
