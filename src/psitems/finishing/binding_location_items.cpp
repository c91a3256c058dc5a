/*
 * Gives both regional variants of the binding-edge row a store function that drops the subsets'
 * staples when the edge changes.
 */
#include "psitems/finishing/binding_location_items.h"

#include "items/finishing/finishing_items.h"
#include "pcitems/finishing/binding_edge_item.h"
#include "psitems/finishing/subset_staples.h"

namespace vms {
namespace {

bool StoreBindingLocation(CmSvMulti& item, FullDevmode& devmode) {
    // The comparison has to precede the write: afterwards the old and the new edge would be equal
    // and the stale staples would stay. Storing the same edge again keeps them.
    if (!item.Is(devmode.layout.bindingLocation)) ClearSubsetStaples(devmode);
    return item.WriteStorage(devmode);
}

}  // namespace

constexpr VariantOf<ComboItem> PDLSvCB_BindDirectUS{CmSvCB_BindDirect, [](ComboItem& row) {
                                                        UseRegionalBindingEdges(row);
                                                        row.store = StoreBindingLocation;
                                                    }};

constexpr VariantOf<ComboItem> PDLSvCB_BindDirectJP{CmSvCB_BindDirect,
                                                    [](ComboItem& row) { row.store = StoreBindingLocation; }};

}  // namespace vms
