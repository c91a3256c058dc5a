// The system headers that nearly every source file uses, compiled once. Files still include what they need.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <windows.h>

#include <commctrl.h>
#include <winspool.h>
