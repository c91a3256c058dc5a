// How a PsModelPart maps onto the packed stream. Stored DEVMODEs depend on every id and type code here.

#include "psmodel/devmode/model_section.h"
#include "vocabulary/ps_model_part.h"

namespace vms {
namespace {

using enum TypeCode;

constexpr StreamField kQualityFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(PsModelPart, quality.flags)),
    NumberField(2, Byte, VMS_PLACE(PsModelPart, quality.halftone)),
    NumberField(3, Byte, VMS_PLACE(PsModelPart, quality.purposeColumn)),
    NumberField(4, Byte, VMS_PLACE(PsModelPart, quality.customGraphicsMode)),
    NumberField(5, Byte, VMS_PLACE(PsModelPart, quality.customBitsPerPixel)),
    NumberField(6, Byte, VMS_PLACE(PsModelPart, quality.customSurfaceBitsPerPixel)),
    NumberField(7, Short, VMS_PLACE(PsModelPart, quality.customResolution)),
    NumberField(8, Byte, VMS_PLACE(PsModelPart, quality.customPixelDepth)),
    NumberField(9, Byte, VMS_PLACE(PsModelPart, quality.customHalftone)),
    NumberField(10, Byte, VMS_PLACE(PsModelPart, quality.customScreenMode)),
    NumberField(11, Byte, VMS_PLACE(PsModelPart, quality.customTonerSave)),
    NumberField(12, FlagWord, VMS_PLACE(PsModelPart, quality.customRenderFlags)),
    NumberField(13, Short, VMS_PLACE(PsModelPart, quality.customPurpose)),
    NumberField(14, Short, VMS_PLACE(PsModelPart, quality.lastPurpose)),
    NumberField(15, FlagWord, VMS_PLACE(PsModelPart, quality.customFlags)),
    NumberField(16, Byte, VMS_PLACE(PsModelPart, quality.colourHalftone)),
    NumberField(17, Short, VMS_PLACE(PsModelPart, quality.profileIds[0])),
    NumberField(18, Short, VMS_PLACE(PsModelPart, quality.profileIds[1])),
    NumberField(19, Short, VMS_PLACE(PsModelPart, quality.profileIds[2])),
    NumberField(20, Byte, VMS_PLACE(PsModelPart, quality.customColourHalftone)),
    NumberField(21, Byte, VMS_PLACE(PsModelPart, quality.gradationSmoothing)),
    NumberField(22, Byte, VMS_PLACE(PsModelPart, quality.customImageDetail)),
    NumberField(23, Byte, VMS_PLACE(PsModelPart, quality.customGreyCompensation)),
    NumberField(24, FlagWord, VMS_PLACE(PsModelPart, quality.matchingFlags)),
    NumberField(25, Byte, VMS_PLACE(PsModelPart, quality.advancedSmoothing)),
    NumberField(26, Byte, VMS_PLACE(PsModelPart, quality.densityAdjustment)),
    NumberField(27, Byte, VMS_PLACE(PsModelPart, quality.imageCompression)),
    NumberField(28, Byte, VMS_PLACE(PsModelPart, quality.sharpness)),
    NumberField(29, Byte, VMS_PLACE(PsModelPart, quality.lineControl)),
    NumberField(30, Byte, VMS_PLACE(PsModelPart, quality.customAdvancedSmoothing)),
    NumberField(31, Byte, VMS_PLACE(PsModelPart, quality.seenColourOption)),
    NumberField(32, Byte, VMS_PLACE(PsModelPart, quality.customJpegThrough)),
    NumberField(33, Byte, VMS_PLACE(PsModelPart, quality.customGradationSmoothing)),
    NumberField(34, Byte, VMS_PLACE(PsModelPart, quality.customImageCompression)),
    NumberField(35, Byte, VMS_PLACE(PsModelPart, quality.tonerDensity[0])),
    NumberField(36, Byte, VMS_PLACE(PsModelPart, quality.tonerDensity[1])),
    NumberField(37, Byte, VMS_PLACE(PsModelPart, quality.tonerDensity[2])),
    NumberField(38, Byte, VMS_PLACE(PsModelPart, quality.tonerDensity[3])),
    NumberField(39, Byte, VMS_PLACE(PsModelPart, quality.trapping)),
    NumberField(40, Byte, VMS_PLACE(PsModelPart, quality.trappingWidth)),
    NumberField(41, Byte, VMS_PLACE(PsModelPart, quality.trappingDensity)),
    NumberField(42, Byte, VMS_PLACE(PsModelPart, quality.secondColour)),
    NumberField(43, Short, VMS_PLACE(PsModelPart, quality.fineBlack.high)),
    NumberField(44, Short, VMS_PLACE(PsModelPart, quality.fineBlack.medium)),
    NumberField(45, Short, VMS_PLACE(PsModelPart, quality.fineBlack.low)),
    NumberField(46, Short, VMS_PLACE(PsModelPart, quality.fineCyan.high)),
    NumberField(47, Short, VMS_PLACE(PsModelPart, quality.fineCyan.medium)),
    NumberField(48, Short, VMS_PLACE(PsModelPart, quality.fineCyan.low)),
    NumberField(49, Short, VMS_PLACE(PsModelPart, quality.fineMagenta.high)),
    NumberField(50, Short, VMS_PLACE(PsModelPart, quality.fineMagenta.medium)),
    NumberField(51, Short, VMS_PLACE(PsModelPart, quality.fineMagenta.low)),
    NumberField(52, Short, VMS_PLACE(PsModelPart, quality.fineYellow.high)),
    NumberField(53, Short, VMS_PLACE(PsModelPart, quality.fineYellow.medium)),
    NumberField(54, Short, VMS_PLACE(PsModelPart, quality.fineYellow.low)),
};

constexpr StreamField kOutputFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(PsModelPart, output.flags)),
    NumberField(2, Word, VMS_PLACE(PsModelPart, output.mixedPaper)),
    NumberField(3, Byte, VMS_PLACE(PsModelPart, output.mixedPaperSize)),
    NumberField(4, Byte, VMS_PLACE(PsModelPart, output.mixedPaperPattern)),
    ArrayField(5, Char, VMS_PLACE(PsModelPart, output.jobName)),
    NumberField(6, Byte, VMS_PLACE(PsModelPart, output.dataCompression)),
    NumberField(7, Byte, VMS_PLACE(PsModelPart, output.smoothing)),
    NumberField(8, Byte, VMS_PLACE(PsModelPart, output.specialPrintMode)),
    NumberField(9, Char, VMS_PLACE(PsModelPart, output.coarseShiftX)),
    NumberField(10, Char, VMS_PLACE(PsModelPart, output.coarseShiftY)),
    NumberField(11, Byte, VMS_PLACE(PsModelPart, output.skipWhitePage)),
    ArrayField(12, Char, VMS_PLACE(PsModelPart, output.applicationText)),
    NumberField(13, FlagWord, VMS_PLACE(PsModelPart, output.bannerFlags)),
    NumberField(14, FlagWord, VMS_PLACE(PsModelPart, output.bannerPaperFlags)),
    NumberField(15, Short, VMS_PLACE(PsModelPart, output.bannerSource)),
    NumberField(16, Short, VMS_PLACE(PsModelPart, output.bannerMedia)),
    NumberField(17, FlagWord, VMS_PLACE(PsModelPart, output.documentNumber)),
    NumberField(18, Byte, VMS_PLACE(PsModelPart, output.outputTray)),
    NumberField(19, Byte, VMS_PLACE(PsModelPart, output.lineRefine)),
    NumberField(20, Short, VMS_PLACE(PsModelPart, output.foreEdgeTrim)),
    NumberField(21, Byte, VMS_PLACE(PsModelPart, output.faceOfOutputCopies)),
    NumberField(22, Byte, VMS_PLACE(PsModelPart, output.heavyPaperMode)),
    NumberField(23, Byte, VMS_PLACE(PsModelPart, output.thinPaperMode)),
    NumberField(24, Byte, VMS_PLACE(PsModelPart, output.specialImageProcessing)),
    NumberField(25, Byte, VMS_PLACE(PsModelPart, output.plainPaperMode)),
    NumberField(26, Byte, VMS_PLACE(PsModelPart, output.roughPaperMode)),
    NumberField(27, Char, VMS_PLACE(PsModelPart, output.shiftFrontRight)),
    NumberField(28, Char, VMS_PLACE(PsModelPart, output.shiftFrontTop)),
    NumberField(29, Char, VMS_PLACE(PsModelPart, output.shiftBackRight)),
    NumberField(30, Char, VMS_PLACE(PsModelPart, output.shiftBackTop)),
    NumberField(31, Word, VMS_PLACE(PsModelPart, output.copiesPerShift)),
    NumberField(32, Byte, VMS_PLACE(PsModelPart, output.creepSetting)),
    NumberField(33, Short, VMS_PLACE(PsModelPart, output.creepWidth)),
    NumberField(34, Short, VMS_PLACE(PsModelPart, output.coverPaper)),
    NumberField(35, Short, VMS_PLACE(PsModelPart, output.coverSource)),
    NumberField(36, Byte, VMS_PLACE(PsModelPart, output.coverPrinting)),
    NumberField(37, Byte, VMS_PLACE(PsModelPart, output.frontCoverSides)),
    NumberField(38, Byte, VMS_PLACE(PsModelPart, output.backCoverSides)),
    NumberField(39, Short, VMS_PLACE(PsModelPart, output.bodyPaper)),
    NumberField(40, Short, VMS_PLACE(PsModelPart, output.finishedPaper)),
    NumberField(41, Short, VMS_PLACE(PsModelPart, output.bindingValues[0])),
    NumberField(42, Short, VMS_PLACE(PsModelPart, output.bindingValues[1])),
    NumberField(43, Short, VMS_PLACE(PsModelPart, output.bindingValues[2])),
    NumberField(44, Byte, VMS_PLACE(PsModelPart, output.specialService)),
    RawField(45, Record, VMS_PLACE(PsModelPart, output.customCoverSize)),
    RawField(46, Record, VMS_PLACE(PsModelPart, output.customBodySize)),
    RawField(47, Record, VMS_PLACE(PsModelPart, output.customFinishedSize)),
    NumberField(48, Byte, VMS_PLACE(PsModelPart, output.transparencyPrinting)),
    NumberField(49, Short, VMS_PLACE(PsModelPart, output.contentPageVertical)),
    NumberField(50, Short, VMS_PLACE(PsModelPart, output.coverPageVertical)),
    NumberField(51, Short, VMS_PLACE(PsModelPart, output.coverPageHorizontal)),
    NumberField(52, Short, VMS_PLACE(PsModelPart, output.trimAngleTop)),
    NumberField(53, Short, VMS_PLACE(PsModelPart, output.trimAngleBottom)),
    NumberField(54, Short, VMS_PLACE(PsModelPart, output.trimAngleFore)),
    NumberField(55, Short, VMS_PLACE(PsModelPart, output.trimLocationVertical)),
    NumberField(56, Byte, VMS_PLACE(PsModelPart, output.specialFeedMode)),
    NumberField(57, Byte, VMS_PLACE(PsModelPart, output.foldPattern)),
    NumberField(58, Byte, VMS_PLACE(PsModelPart, output.specialServiceB)),
    NumberField(59, FlagWord, VMS_PLACE(PsModelPart, output.finishing)),
    NumberField(60, Short, VMS_PLACE(PsModelPart, output.marginTop)),
    NumberField(61, Short, VMS_PLACE(PsModelPart, output.marginLeft)),
    NumberField(62, Short, VMS_PLACE(PsModelPart, output.marginRight)),
    NumberField(63, Short, VMS_PLACE(PsModelPart, output.marginBottom)),
    NumberField(64, Short, VMS_PLACE(PsModelPart, output.fineShiftX)),
    NumberField(65, Short, VMS_PLACE(PsModelPart, output.fineShiftY)),
    NumberField(66, Byte, VMS_PLACE(PsModelPart, output.punch)),
    NumberField(67, Short, VMS_PLACE(PsModelPart, output.topBottomTrim)),
    NumberField(68, Byte, VMS_PLACE(PsModelPart, output.saddleSheetsPerSet)),
    NumberField(69, Word, VMS_PLACE(PsModelPart, output.copiesPerStack)),
    NumberField(70, Byte, VMS_PLACE(PsModelPart, output.specialImage)),
    NumberField(71, Byte, VMS_PLACE(PsModelPart, output.wrinkleEscape)),
    NumberField(72, Byte, VMS_PLACE(PsModelPart, output.specialServiceC)),
    NumberField(73, Byte, VMS_PLACE(PsModelPart, output.specialPaperMode)),
    NumberField(74, Char, VMS_PLACE(PsModelPart, output.saddlePress)),
};

constexpr StreamField kSourceFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(PsModelPart, source.flags)),
    NumberField(2, Short, VMS_PLACE(PsModelPart, source.firstPage.libraryId)),
    NumberField(3, Short, VMS_PLACE(PsModelPart, source.firstPage.media)),
    NumberField(4, Short, VMS_PLACE(PsModelPart, source.secondPage.libraryId)),
    NumberField(5, Short, VMS_PLACE(PsModelPart, source.secondPage.media)),
    NumberField(6, Short, VMS_PLACE(PsModelPart, source.lastPage.libraryId)),
    NumberField(7, Short, VMS_PLACE(PsModelPart, source.lastPage.media)),
    NumberField(8, Short, VMS_PLACE(PsModelPart, source.interleaf.libraryId)),
    NumberField(9, Short, VMS_PLACE(PsModelPart, source.interleaf.media)),
    NumberField(10, Short, VMS_PLACE(PsModelPart, source.otherPages.libraryId)),
    NumberField(11, Short, VMS_PLACE(PsModelPart, source.otherPages.media)),
    NumberField(12, Short, VMS_PLACE(PsModelPart, source.transparency.libraryId)),
    NumberField(13, Short, VMS_PLACE(PsModelPart, source.transparency.media)),
    NumberField(14, Short, VMS_PLACE(PsModelPart, source.tabPaper.libraryId)),
    NumberField(15, Short, VMS_PLACE(PsModelPart, source.tabPaper.media)),
    NumberField(16, Short, VMS_PLACE(PsModelPart, source.frontCover.libraryId)),
    NumberField(17, Short, VMS_PLACE(PsModelPart, source.frontCover.media)),
    NumberField(18, Short, VMS_PLACE(PsModelPart, source.backCover.libraryId)),
    NumberField(19, Short, VMS_PLACE(PsModelPart, source.backCover.media)),
    NumberField(20, Word, VMS_PLACE(PsModelPart, source.spareSheetFlags)),
    NumberField(21, Word, VMS_PLACE(PsModelPart, source.sheets)),
    NumberField(22, Word, VMS_PLACE(PsModelPart, source.createdTabShiftUnit)),
    NumberField(23, Word, VMS_PLACE(PsModelPart, source.insertedTabShiftUnit)),
    NumberField(24, Long, VMS_PLACE(PsModelPart, source.createdTabShift)),
    NumberField(25, Long, VMS_PLACE(PsModelPart, source.insertedTabShift)),
    NumberField(26, Short, VMS_PLACE(PsModelPart, source.frontCoverSides)),
    NumberField(27, Short, VMS_PLACE(PsModelPart, source.backCoverSides)),
    NumberField(28, Short, VMS_PLACE(PsModelPart, source.frontCoverSource)),
    NumberField(29, Short, VMS_PLACE(PsModelPart, source.backCoverSource)),
    NumberField(30, Short, VMS_PLACE(PsModelPart, source.insertionCount)),
    ArrayField(31, FlagWord, VMS_PLACE(PsModelPart, source.insertions)),
    NumberField(32, Byte, VMS_PLACE(PsModelPart, source.tabCount)),
    NumberField(33, Short, VMS_PLACE(PsModelPart, source.spareTabValue)),
    NumberField(34, Short, VMS_PLACE(PsModelPart, source.insertedTabPaper)),
    NumberField(35, Short, VMS_PLACE(PsModelPart, source.createdTabPaper)),
};

constexpr StreamField kSecuredJobFields[] = {
    ArrayField(1, WideChar, VMS_PLACE(PsModelPart, securedJob.userName)),
    ArrayField(2, WideChar, VMS_PLACE(PsModelPart, securedJob.password)),
};

constexpr StreamField kRenderedPaperFields[] = {
    NumberField(1, Short, VMS_PLACE(RenderedPaper, id)),       RawField(2, Record, VMS_PLACE(RenderedPaper, extent)),
    RawField(3, Record, VMS_PLACE(RenderedPaper, area)),       RawField(4, Record, VMS_PLACE(RenderedPaper, margins)),
    RawField(5, Record, VMS_PLACE(RenderedPaper, marginDots)),
};

constexpr StreamField kPaperFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(PsModelPart, paper.flags)),
    NumberField(2, Byte, VMS_PLACE(PsModelPart, paper.spareByte)),
    NumberField(3, Short, VMS_PLACE(PsModelPart, paper.spareWord)),
    RecordField(4, VMS_PLACE(PsModelPart, paper.page), kRenderedPaperFields).ReadOnly(),
    RecordField(5, VMS_PLACE(PsModelPart, paper.output), kRenderedPaperFields).ReadOnly(),
};

constexpr StreamField kAccountFields[] = {
    NumberField(1, Byte, VMS_PLACE(PsModelPart, account.mode)),
    NumberField(2, Byte, VMS_PLACE(PsModelPart, account.confirm)),
    ArrayField(3, WideChar, VMS_PLACE(PsModelPart, account.departmentId)),
    ArrayField(4, WideChar, VMS_PLACE(PsModelPart, account.pin)),
};

constexpr StreamField kApplicationFields[] = {
    NumberField(1, Short, VMS_PLACE(PsModelPart, application.securedJobKind)),
    NumberField(2, FlagWord, VMS_PLACE(PsModelPart, application.flags)),
    NumberField(3, FlagWord, VMS_PLACE(PsModelPart, application.composerValues[0])),
    NumberField(4, FlagWord, VMS_PLACE(PsModelPart, application.composerValues[1])),
    NumberField(5, FlagWord, VMS_PLACE(PsModelPart, application.composerValues[2])),
    NumberField(6, Byte, VMS_PLACE(PsModelPart, application.imposition)),
    NumberField(7, Byte, VMS_PLACE(PsModelPart, application.finishingVariant)),
    NumberField(8, Short, VMS_PLACE(PsModelPart, application.inserterSource)),
};

constexpr StreamField kFormFields[] = {
    NumberField(1, Short, VMS_PLACE(PsModelPart, form.useLocation)),
    NumberField(2, Short, VMS_PLACE(PsModelPart, form.createLocation)),
    NumberField(3, Short, VMS_PLACE(PsModelPart, form.style)),
    NumberField(4, FlagWord, VMS_PLACE(PsModelPart, form.id)),
    ArrayField(5, WideChar, VMS_PLACE(PsModelPart, form.name)),
    NumberField(6, Word, VMS_PLACE(PsModelPart, form.time.year)),
    NumberField(7, Word, VMS_PLACE(PsModelPart, form.time.month)),
    NumberField(8, Word, VMS_PLACE(PsModelPart, form.time.dayOfWeek)),
    NumberField(9, Word, VMS_PLACE(PsModelPart, form.time.day)),
    NumberField(10, Word, VMS_PLACE(PsModelPart, form.time.hour)),
    NumberField(11, Word, VMS_PLACE(PsModelPart, form.time.minute)),
    NumberField(12, Word, VMS_PLACE(PsModelPart, form.time.second)),
    NumberField(13, Word, VMS_PLACE(PsModelPart, form.time.milliseconds)),
    NumberField(14, Byte, VMS_PLACE(PsModelPart, form.clearToner)),
};

constexpr StreamField kDestinationFields[] = {
    NumberField(1, Byte, VMS_PLACE(PsModelPart, destination.mailboxCount)),
    ArrayField(2, Byte, VMS_PLACE(PsModelPart, destination.mailboxes)),
    NumberField(3, Byte, VMS_PLACE(PsModelPart, destination.holdFlags)),
    ArrayField(4, WideChar, VMS_PLACE(PsModelPart, destination.holdName)),
};

constexpr StreamField kPostScriptFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(PsModelPart, ps.flags)),
    NumberField(2, Short, VMS_PLACE(PsModelPart, ps.fontDownload)),
    NumberField(3, Short, VMS_PLACE(PsModelPart, ps.outlineThreshold)),
    NumberField(4, Short, VMS_PLACE(PsModelPart, ps.outputFormat)),
    NumberField(5, Short, VMS_PLACE(PsModelPart, ps.halftoneFrequency)),
    NumberField(6, Short, VMS_PLACE(PsModelPart, ps.halftoneAngle)),
    NumberField(7, Short, VMS_PLACE(PsModelPart, ps.greyAdjustment)),
    NumberField(8, Short, VMS_PLACE(PsModelPart, ps.spareWord)),
    NumberField(9, Short, VMS_PLACE(PsModelPart, ps.colourCombine)),
    NumberField(10, Short, VMS_PLACE(PsModelPart, ps.resolution)),
    NumberField(11, Short, VMS_PLACE(PsModelPart, ps.spotColourMatching)),
    NumberField(12, Short, VMS_PLACE(PsModelPart, ps.compositeOverprint)),
    NumberField(13, Byte, VMS_PLACE(PsModelPart, ps.greyConversion)),
    NumberField(14, Byte, VMS_PLACE(PsModelPart, ps.dotGain)),
    NumberField(15, Short, VMS_PLACE(PsModelPart, ps.tonerDensityAdjustment)),
    NumberField(16, Short, VMS_PLACE(PsModelPart, ps.tonerVolume)),
};

constexpr StreamField kJobOptionFields[] = {
    ArrayField(1, WideChar, VMS_PLACE(PsModelPart, jobOptions.noteTitle)),
    ArrayField(2, WideChar, VMS_PLACE(PsModelPart, jobOptions.noteText)),
    NumberField(3, Short, VMS_PLACE(PsModelPart, jobOptions.bindingMedia)),
    NumberField(4, Short, VMS_PLACE(PsModelPart, jobOptions.bindingMediaLibraryId)),
    NumberField(5, FlagWord, VMS_PLACE(PsModelPart, jobOptions.flags)),
    ArrayField(6, Byte, VMS_PLACE(PsModelPart, jobOptions.subsetStaples)),
    ArrayField(7, Word, VMS_PLACE(PsModelPart, jobOptions.subsetPages)),
};

constexpr StreamField kPreferenceFields[] = {
    NumberField(1, FlagWord, VMS_PLACE(PsModelPart, preferences.units)),
    NumberField(2, FlagWord, VMS_PLACE(PsModelPart, preferences.formChosen)),
};

constexpr StreamField kDirectPrintFields[] = {
    NumberField(1, Byte, VMS_PLACE(PsModelPart, directPrint.enabled)),
    NumberField(2, FlagWord, VMS_PLACE(PsModelPart, directPrint.flags)),
    ArrayField(3, WideChar, VMS_PLACE(PsModelPart, directPrint.firstName)),
    ArrayField(4, WideChar, VMS_PLACE(PsModelPart, directPrint.secondName)),
    NumberField(5, Byte, VMS_PLACE(PsModelPart, directPrint.valueCount)),
    NumberField(6, Short, VMS_PLACE(PsModelPart, directPrint.values[0])),
    NumberField(7, Short, VMS_PLACE(PsModelPart, directPrint.values[1])),
    NumberField(8, Short, VMS_PLACE(PsModelPart, directPrint.values[2])),
    NumberField(9, Short, VMS_PLACE(PsModelPart, directPrint.values[3])),
    NumberField(10, Short, VMS_PLACE(PsModelPart, directPrint.values[4])),
    NumberField(11, Short, VMS_PLACE(PsModelPart, directPrint.values[5])),
    NumberField(12, Byte, VMS_PLACE(PsModelPart, directPrint.mode)),
    NumberField(13, Byte, VMS_PLACE(PsModelPart, directPrint.variant)),
    NumberField(14, Byte, VMS_PLACE(PsModelPart, directPrint.option)),
};

constexpr StreamField kColourFields[] = {
    NumberField(1, Short, VMS_PLACE(PsModelPart, colour.matchingMethod)),
    NumberField(2, Short, VMS_PLACE(PsModelPart, colour.pureBlackText)),
    NumberField(3, Short, VMS_PLACE(PsModelPart, colour.blackOverprint)),
    NumberField(4, Short, VMS_PLACE(PsModelPart, colour.greyCompensation)),
    NumberField(5, Short, VMS_PLACE(PsModelPart, colour.useBrightness)),
    NumberField(6, Short, VMS_PLACE(PsModelPart, colour.brightness)),
    NumberField(7, Short, VMS_PLACE(PsModelPart, colour.colourHalftone)),
    NumberField(8, Short, VMS_PLACE(PsModelPart, colour.monoHalftone)),
    NumberField(9, Short, VMS_PLACE(PsModelPart, colour.advancedOption)),
    ArrayField(10, WideChar, VMS_PLACE(PsModelPart, colour.sourceProfile)),
    ArrayField(11, WideChar, VMS_PLACE(PsModelPart, colour.simulationProfile)),
    ArrayField(12, WideChar, VMS_PLACE(PsModelPart, colour.outputProfile)),
    NumberField(13, Byte, VMS_PLACE(PsModelPart, colour.detectColour)),
    NumberField(14, Byte, VMS_PLACE(PsModelPart, colour.useGreyProfile)),
    NumberField(15, Byte, VMS_PLACE(PsModelPart, colour.rgbPureBlack)),
    NumberField(16, Byte, VMS_PLACE(PsModelPart, colour.cmykPureBlack)),
    NumberField(17, Byte, VMS_PLACE(PsModelPart, colour.rgbMatching)),
    NumberField(18, Byte, VMS_PLACE(PsModelPart, colour.cmykMatching)),
    ArrayField(19, WideChar, VMS_PLACE(PsModelPart, colour.rgbInputProfile)),
    ArrayField(20, WideChar, VMS_PLACE(PsModelPart, colour.cmykInputProfile)),
};

constexpr StreamField kExceptionSettingFields[] = {
    NumberField(1, Short, VMS_PLACE(ExceptionRecord, outputSize)),
    NumberField(2, Byte, VMS_PLACE(ExceptionRecord, selectBy)),
    NumberField(3, Short, VMS_PLACE(ExceptionRecord, paperSource)),
    NumberField(4, Short, VMS_PLACE(ExceptionRecord, paperType)),
    NumberField(5, Short, VMS_PLACE(ExceptionRecord, mediaLibraryId)),
    NumberField(6, Byte, VMS_PLACE(ExceptionRecord, printing)),
    NumberField(7, Byte, VMS_PLACE(ExceptionRecord, drawingShift)),
    NumberField(8, Short, VMS_PLACE(ExceptionRecord, shiftFrontTop)),
    NumberField(9, Short, VMS_PLACE(ExceptionRecord, shiftFrontRight)),
    NumberField(10, Short, VMS_PLACE(ExceptionRecord, shiftBackTop)),
    NumberField(11, Short, VMS_PLACE(ExceptionRecord, shiftBackRight)),
    NumberField(12, Byte, VMS_PLACE(ExceptionRecord, colourMode)),
    NumberField(13, Byte, VMS_PLACE(ExceptionRecord, halftoning)),
    NumberField(14, Short, VMS_PLACE(ExceptionRecord, sourceProfile)),
    NumberField(15, Short, VMS_PLACE(ExceptionRecord, simulationProfile)),
    NumberField(16, Byte, VMS_PLACE(ExceptionRecord, useGreyProfile)),
    NumberField(17, Byte, VMS_PLACE(ExceptionRecord, matchingMethod)),
    NumberField(18, Byte, VMS_PLACE(ExceptionRecord, pureBlack)),
    NumberField(19, Byte, VMS_PLACE(ExceptionRecord, outputProfileUcr)),
    NumberField(20, Short, VMS_PLACE(ExceptionRecord, resolution)),
    NumberField(21, Short, VMS_PLACE(ExceptionRecord, advancedSmoothing)),
    NumberField(22, Byte, VMS_PLACE(ExceptionRecord, sharpness)),
    NumberField(23, Short, VMS_PLACE(ExceptionRecord, sharpnessLevel)),
    NumberField(24, Byte, VMS_PLACE(ExceptionRecord, densityFine)),
    NumberField(25, Short, VMS_PLACE(ExceptionRecord, densityFineLevel)),
    NumberField(26, Short, VMS_PLACE(ExceptionRecord, halftoneFrequency)),
    NumberField(27, Short, VMS_PLACE(ExceptionRecord, halftoneAngle)),
    NumberField(28, Short, VMS_PLACE(ExceptionRecord, halftoneFrequencySetting)),
    NumberField(29, Short, VMS_PLACE(ExceptionRecord, halftoneAngleSetting)),
    NumberField(30, Byte, VMS_PLACE(ExceptionRecord, rgbMatching)),
    NumberField(31, Byte, VMS_PLACE(ExceptionRecord, cmykMatching)),
    NumberField(32, Short, VMS_PLACE(ExceptionRecord, rgbInputProfile)),
    NumberField(33, Short, VMS_PLACE(ExceptionRecord, cmykInputProfile)),
};

constexpr StreamField kExceptionFields[] = {
    NumberField(1, Long, VMS_PLACE(ExceptionRecord, firstPage)),
    NumberField(2, Long, VMS_PLACE(ExceptionRecord, lastPage)),
    GroupField(3, kExceptionSettingFields),
};

// What all drivers of the family have.
constexpr StreamField kFamilyFields[] = {
    GroupField(1, kQualityFields),     GroupField(2, kOutputFields), GroupField(3, kSourceFields),
    GroupField(4, kSecuredJobFields),  GroupField(5, kPaperFields),  GroupField(6, kAccountFields),
    GroupField(7, kApplicationFields), GroupField(8, kFormFields),   GroupField(9, kDestinationFields),
};

constexpr StreamField kLanguageFields[] = {
    GroupField(1, kPostScriptFields),
    GroupField(2, kJobOptionFields),
    GroupField(3, kPreferenceFields),
    GroupField(4, kDirectPrintFields),
};

constexpr StreamField kExceptionTableFields[] = {
    RecordsField(1, VMS_PLACE(PsModelPart, exceptions), kMaxExceptionRows + 1, kExceptionFields),
};

constexpr StreamField kSectionFields[] = {
    GroupField(1, kFamilyFields),
    GroupField(2, kLanguageFields),
    GroupField(3, kColourFields),
    GroupField(4, kExceptionTableFields),
};
static_assert(WellFormed(kSectionFields));

}  // namespace

constinit const StreamField kModelSection = GroupField(kModelSectionTag, kSectionFields);

}  // namespace vms
