#pragma once
// The video filter sections of the picture families: geometry (padding,
// cropping, scale, rotate, sample and display aspect), deinterlacing and
// field handling, denoising, blur and detail, colour adjustment, colour
// matrix, curves, LUT and pixel format, colour space, zscale and tone
// mapping. Each appends the filter text of one record to the run's chain
// (FilterChainRun) and is entered in the registration table (FilterSections).
#include "command/filters/FilterChainRun.h"

// Geometry (VideoGeometryFilters.cpp)
void PaddingSection(FilterChainRun &run, const FilterObject &f);
void CroppingSection(FilterChainRun &run, const FilterObject &f);
void ScaleSection(FilterChainRun &run, const FilterObject &f);
void RotateSection(FilterChainRun &run, const FilterObject &f);
void SetSARSection(FilterChainRun &run, const FilterObject &f);
void SetDARSection(FilterChainRun &run, const FilterObject &f);

// Deinterlacing, telecine and fields (VideoDeinterlaceFilters.cpp)
void YadifSection(FilterChainRun &run, const FilterObject &f);
void KernelDeinterlacingSection(FilterChainRun &run, const FilterObject &f);
void MotionCompensationDeinterlacingSection(FilterChainRun &run, const FilterObject &f);
void W3FDeinterlacingSection(FilterChainRun &run, const FilterObject &f);
void BobWeaverDeinterlacingSection(FilterChainRun &run, const FilterObject &f);
void DeinterlaceNeuralNetworkSection(FilterChainRun &run, const FilterObject &f);
void TelecineSection(FilterChainRun &run, const FilterObject &f);
void DetelecineSection(FilterChainRun &run, const FilterObject &f);
void TemporalFieldInterlacingSection(FilterChainRun &run, const FilterObject &f);
void DeinterleaveFieldsSection(FilterChainRun &run, const FilterObject &f);
void FieldorderSection(FilterChainRun &run, const FilterObject &f);
void ExtractFieldSection(FilterChainRun &run, const FilterObject &f);
void DejudderSection(FilterChainRun &run, const FilterObject &f);
void DecimateSection(FilterChainRun &run, const FilterObject &f);
void MPDecimateSection(FilterChainRun &run, const FilterObject &f);

// Denoising (VideoDenoiseFilters.cpp)
void DenoiseFrames2DDCTSection(FilterChainRun &run, const FilterObject &f);
void Denoise3DSection(FilterChainRun &run, const FilterObject &f);
void OvercompleteWaveletDenoiserSection(FilterChainRun &run, const FilterObject &f);
void AdaptiveTemporalAveragingDenoiserSection(FilterChainRun &run, const FilterObject &f);
void DenoiseNLMeansSection(FilterChainRun &run, const FilterObject &f);
void RemoveGrainSection(FilterChainRun &run, const FilterObject &f);
void VaguedenoiserSection(FilterChainRun &run, const FilterObject &f);
void BlockMatchingDenoiserSection(FilterChainRun &run, const FilterObject &f);
void DeflickerSection(FilterChainRun &run, const FilterObject &f);

// Blur, sharpen and detail (VideoDetailFilters.cpp)
void BoxblurSection(FilterChainRun &run, const FilterObject &f);
void UnsharpenSection(FilterChainRun &run, const FilterObject &f);
void SmartBlurSection(FilterChainRun &run, const FilterObject &f);
void EnhancedLBGSection(FilterChainRun &run, const FilterObject &f);
void EdgeDetectSection(FilterChainRun &run, const FilterObject &f);
void DeblockSection(FilterChainRun &run, const FilterObject &f);
void GradfunSection(FilterChainRun &run, const FilterObject &f);

// Colour adjustment, matrix, curves, LUT, pixel format (VideoColourFilters.cpp)
void ColorBalanceSection(FilterChainRun &run, const FilterObject &f);
void ColorEQAdjustmentSection(FilterChainRun &run, const FilterObject &f);
void VibranceSection(FilterChainRun &run, const FilterObject &f);
void NormalizeSection(FilterChainRun &run, const FilterObject &f);
void ColorHistogramEQSection(FilterChainRun &run, const FilterObject &f);
void VignetteSection(FilterChainRun &run, const FilterObject &f);
void ConvertColorMatrixSection(FilterChainRun &run, const FilterObject &f);
void ColorCurvesSection(FilterChainRun &run, const FilterObject &f);
void LUT3DSection(FilterChainRun &run, const FilterObject &f);
void PixelFormatSection(FilterChainRun &run, const FilterObject &f);

// Colour space, zscale and tone mapping (VideoColourSpaceFilters.cpp)
void ColorSpaceSection(FilterChainRun &run, const FilterObject &f);
void ZscaleSection(FilterChainRun &run, const FilterObject &f);
void TonemapSection(FilterChainRun &run, const FilterObject &f);
