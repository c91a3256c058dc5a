// The finishing details: the device's special output functions, each a short list.
#pragma once

#include <functional>
#include <vector>

#include "items/rows.h"

namespace vms {

using FeatureTest = std::function<bool(Feature)>;

/// The choices of a model that has those features.
std::vector<Choice> PlainPaperModesOf(ModelNumber model, const FeatureTest& has);
std::vector<Choice> SpecialServicesOf(const FeatureTest& has);

extern const ComboItem PCSvCB_RotatePrint180;
extern const ComboItem PCSvCB_MetafileCB;
extern const ComboItem PCSvCB_StartingPoint;
extern const ComboItem PCSvCB_Banner;
extern const ComboItem PCSvCB_SecureWatermarkCB;
extern const ComboItem PCSvCB_EmbedDocumentCB;
extern const ComboItem PCSvCB_ShiftOriginCB;
extern const ComboItem PCSvCB_PlainPaperMode;
extern const ComboItem PCSvCB_TransparencyPrinting;
extern const ComboItem PCSvCB_FaceOfOutputCopies;
extern const ComboItem PCSvCB_SpecialService;
extern const ComboItem PCSvCB_SpecialServiceB;
extern const ComboItem PCSvCB_SpImage;
extern const ComboItem PCSvCB_WrinkleEscape;
extern const ComboItem PCSvCB_CurlPaperAdjust;
extern const ComboItem PCSvCB_SpecialServiceC;
extern const ComboItem PCSvCB_SkipWhitePage;
extern const ComboItem PCSvCB_TypeSizeCheck;
extern const ComboItem PCSvCB_DuplexCheck;
extern const ComboItem PCSvOnOff_UserSetDuplexCheck;
extern const ComboItem PCSvCB_SpImgProcessing;
extern const ComboItem PCSvCB_FullcolorFix;
extern const ButtonItem PCSvPB_Detl_OK;
extern const ButtonItem PCSvPB_Detl_Cancel;
extern const ButtonItem PCSvPB_Detl_Default;

// Of the same family, but shown with the quality details.
extern const ComboItem PCSvCB_Smooth;
extern const ComboItem PCSvCB_LineRefine;

}  // namespace vms
