#pragma once
// The x264 option panel: the profile, preset, tuning, level and the other
// options of the H.264 encoder for one batch item, each control bound to one
// field of the item's advanced record. The advanced settings window shows it
// on its page "Advanced - X264 Options" (in a scroll area: the panel is
// taller than the page) and calls Load(item) when it loads the item.
//
// Beyond the plain store:
// - choosing a profile that cannot carry the item's pixel format sets the
//   format of its first video stream to one it can ("YUV422p" for High422,
//   "YUV444p" for High444, "Default" for a narrower profile) and announces the
//   change, so the video window shows it; loading never does;
// - "Force Interlaced Encoding" and "Force Progressive Encoding" exclude
//   each other;
// - untouched AQ strength, deadzones, deblocking and fast first pass show
//   x264's own values.

#include "ui/editors/panels/OptionPanel.h"

#include <QString>

#define QV_X264_CONTROLS(X)                                                                                    \
    X(VideoDirectPrediction) X(Videox264AQMode) X(Videox264DeblockAlpha) X(Videox264DeblockBeta)               \
    X(Videox264Level) X(Videox264Nalhrd) X(Videox264Partitions) X(Videox264Preset) X(Videox264Profile)         \
    X(Videox264Tune) X(Videox264WeightedP) X(Videox264PyramidBframes) X(Convert_AdvancedMacroblockTree)        \
    X(Videox264ForceNoInterlaced) X(Videox264FastFirstPass) X(Videox264PsyVisOptimazation)                    \
    X(Videox264IntraRefresh) X(Videox264SSim) X(Videox264WeightedBframes) X(Videox264HighTransform)           \
    X(Videox264MixedRefs) X(Videox264FastPskip) X(Videox264AcessUnitDelimiters) X(Videox264ForceConstantFPS)  \
    X(Videox264nodctdecimate) X(Videox264A53CC) X(Videox264FakeInterlaced) X(Videox264ForceBluray)            \
    X(Videox264ForceInterlaced) X(Videox264AQStrengthSlider) X(Videox264DeadzoneInter)                        \
    X(Videox264DeadzoneIntra) X(Convert_Advancedchromaoffset) X(Videox264avcintra) X(Videox264framepacking)

// The panel's editable controls, in creation order.
enum class X264Control {
#define QV_X264_ENUM(name) name,
    QV_X264_CONTROLS(QV_X264_ENUM)
#undef QV_X264_ENUM
    Count
};
QString ControlIdName(X264Control control);

class Containerx264 : public OptionPanel
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 482;
    static constexpr int DesignHeight = 1120;

    explicit Containerx264(QWidget *parent = nullptr);

protected:
    AdvancedObject ShownValues(const AdvancedObject &record) const override;

private:
    void Videox264Profile_Change();
    void Videox264ForceInterlaced_Action();
    void Videox264ForceNoInterlaced_Action();
    void ClearOther(X264Control box, X264Control other);
};
