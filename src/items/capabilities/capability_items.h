// What the rules can ask about the device: `action(Cap$Engine, [TYPE, TQX])`. A malformed question just fails.
#pragma once

#include "items/rows.h"

namespace vms {

// A const object at namespace scope has internal linkage by default. Including this header where
// the predicates are defined makes the `extern` here apply, so that other files can link to them;
// a definition without it would have to say `extern` itself.
extern const PredicateItem CmSvCap_Header;
// `TQX` is the rules' word for EngineType::Laser and `WK` the one for EngineType::InkJet;
// CapValueEngineType holds both.
extern const PredicateItem CmSvCap_Engine;
extern const PredicateItem CmSvCap_RAM;
extern const PredicateItem CmSvCap_ROM;
extern const PredicateItem CmSvCap_Inserter;
// Storage words come in two tables: CapValueStorage has no row for StorageKind::Ram, while
// CapValueExpStorage has `RAM`.
extern const PredicateItem CmSvCap_Storage;
extern const PredicateItem CmSvCap_Fax;
extern const PredicateItem CmSvCap_PageProtect;
extern const PredicateItem CmSvCap_Font;
extern const PredicateItem CmSvCap_ColorSpace;
extern const PredicateItem CmSvCap_PixelDepth;
extern const PredicateItem CmSvCap_Layout;
extern const PredicateItem CmSvCap_MailBox;
extern const PredicateItem CmSvCap_Staple;
extern const PredicateItem CmSvCap_Fold;
extern const PredicateItem CmSvCap_Form;
extern const PredicateItem CmSvCap_Paper;
extern const PredicateItem CmSvCap_UDP;
extern const PredicateItem CmSvCap_Paperource;
extern const PredicateItem CmSvCap_PaperDestination;
extern const PredicateItem CmSvCap_Media;
extern const PredicateItem CmSvCap_TonerSave;
extern const PredicateItem CmSvCap_SmoothingMode;
extern const PredicateItem CmSvCap_DitherSmoothing;
extern const PredicateItem CmSvCap_Halftone;
extern const PredicateItem CmSvCap_HalftoneObj;
extern const PredicateItem CmSvCap_Grayout;
extern const PredicateItem CmSvCap_VarFuncFlg;
extern const PredicateItem CmSvCap_ExpRAM;
extern const PredicateItem CmSvCap_ExpFontCard;
extern const PredicateItem CmSvCap_ExpDuplex;
extern const PredicateItem CmSvCap_ExpPaperSource;
extern const PredicateItem CmSvCap_ExpPaperDestination;
extern const PredicateItem CmSvCap_ExpInserter;
extern const PredicateItem CmSvCap_ExpStorage;
extern const PredicateItem CmSvCap_ExpFax;

}  // namespace vms
