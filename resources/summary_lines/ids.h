#pragma once

// The captions and values of the setting lines. New ids that no other area has taken go in 31000 to 31999.
