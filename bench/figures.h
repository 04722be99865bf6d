#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvenar::bench {

/// The two sizes of staff.
constexpr int fewer = 10'000;
constexpr int more = 100'000;

/// What counts of several timings, since the machine disturbs some of them.
double median(std::vector<double> values);

/// One line of the table. A measurement is named "benchmark/size" for its time, and
/// "benchmark/size:counter" for one of its counters, which are milliseconds unless named "...MiB".
struct Figure {
    std::string caption;
    int size;
    std::string measurement;
    std::string yardstickCaption;
    std::string yardstick;             ///< empty where the limit is on the measurement itself
    std::optional<double> limit;       ///< the largest ratio allowed; none for what is only watched
    bool limitsTheMeasurement = false; ///< the limit is in the measurement's unit, the yardstick only shown
};

/// What the program promises, in the order of the table.
std::vector<Figure> figures();

struct MenuScreen {
    const char* name;
    const char* caption;
    bool listsEmployees = false;
};

inline constexpr MenuScreen menuScreens[] = {
    {"zhuijiaxs", "add", true},
    {"xiugaixs", "modify", true},
    {"shanquxs", "delete", true},
    {"cfzlglxt", "duplicates", true},
    {"ygfxmbj", "item editor", true},
    {"xianshixs", "browse", true},
    {"xsdtjxs", "browse by conditions", true},
    {"huandpll", "slideshow", true},
    {"yglgjilu", "transfers"},
    {"ygxmzdxz", "add items"},
    {"ygzdxmxc", "change items"},
    {"ygsjkzlcx", "tidy the database"},
    {"drexcwj", "import from Excel"},
    {"daoruwj", "import from a branch"},
    {"daochuwj", "export"},
    {"qirnsjbc", "save and restore"},
    {"Morvane", "documents"},
    {"sfzgsdcx", "regions"},
    {"竞赛记分", "contests"},
    {"gxhshezhi", "settings"},
    {"guanyubxt", "about"},
    {"lianxiwm", "contact"},
};

/// The name of the benchmark that opens it.
inline std::string openingOf(const MenuScreen& screen)
{
    return std::string("open/") + screen.name;
}

} // namespace tolvenar::bench
