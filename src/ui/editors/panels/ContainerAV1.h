#pragma once
// The AV1 option panel: the choice of encoder (AOM-AV1 or SVT-AV1) and the
// options of each, in two groups, every control bound to one field of the
// item's advanced record. Both groups stay editable whichever encoder is
// chosen: the command line uses the group of the stored encoder. The
// advanced settings window shows it on its page "Advanced - AV1 Options" (in
// a scroll area) and calls Load(item) when it loads the item.
//
// What the encoders of this ffmpeg refuse is not offered: the denoise block
// size 0 (libaom fails with it) and the dynamic GOP switch (SVT-AV1 has no
// such setting) are disabled, the frame drop threshold ends at 100, and an
// encoder the ffmpeg in use lacks cannot be chosen; each control's tooltip
// says why.

#include "ui/editors/panels/OptionPanel.h"

#include <QString>

#define QV_AV1_CONTROLS(X)                                                                                   \
    X(Convert_AV1Encoder) X(Convert_AV1_RowBasedMultiThreading) X(Convert_AV1_CDEF) X(Convert_AV1_Intrabc)   \
    X(Convert_AV1_globalmotion) X(Convert_AV1_frameparallel) X(Convert_AV1Usage) X(Convert_AV1Tune)          \
    X(Convert_AV1DenoiseBlockSize) X(Convert_AV1_Rectpartitions) X(Convert_AV1_1441partitions)              \
    X(Convert_AV1_ABshapepartitions) X(Convert_AV1_Angledelta) X(Convert_AV1_Chromapredicted)               \
    X(Convert_AV1_Filterpredictor) X(Convert_AV1_Edgefilter) X(Convert_AV1_Smoothprediction)                \
    X(Convert_AV1_Paethpredictor) X(Convert_AV1_Paletteprediction) X(Convert_AV1_64pttransform)             \
    X(Convert_AVHieLevel) X(Convert_AV1Preset) X(Convert_AV1Tier) X(Convert_AV1Tilecolumns)                 \
    X(Convert_AV1TileRows) X(Convert_AV1SC_Detection) X(Convert_AV1_denoiselevel)                           \
    X(Convert_AV1_Datarateundershoot) X(Convert_AV1_Datarateovershoot) X(Convert_AV1_minsection)            \
    X(Convert_AV1_maxsection) X(Convert_AV1_CPUUsed) X(Convert_AV1_Staticthres) X(Convert_AV1_Dropthreshold) \
    X(Convert_AV1_LA_Depth) X(Convert_AV1SC_DynamicGOP) X(Convert_AV1SC_EnablewriteHDR)                     \
    X(Convert_AV1_realtimemode)

// The panel's editable controls, in creation order.
enum class AV1Control {
#define QV_AV1_ENUM(name) name,
    QV_AV1_CONTROLS(QV_AV1_ENUM)
#undef QV_AV1_ENUM
    Count
};
QString ControlIdName(AV1Control control);

class ContainerAV1 : public OptionPanel
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 482;
    static constexpr int DesignHeight = 1200;

    explicit ContainerAV1(QWidget *parent = nullptr);

protected:
    void Fill(batchObject &item, int sub) override;

private:
    // The encoder rows the ffmpeg in use has no encoder for are not offered.
    void OfferEncoders();
    // The denoise level is shown on a 0 to 1 scale (the field is hundredths).
    void Convert_AV1_denoiselevel_valueChanged();
};
