#include "sweep_audit.h"

#include <cmath>
#include <numeric>
#include <sstream>
#include <vector>

namespace {

bool outside(double x, double y, sim::Extent window)
{
    return !(x >= 0 && y >= 0 && x <= window.width && y <= window.height);
}

std::string describeSlot(const sim::BodyTable& t, int k)
{
    std::ostringstream out;
    out << "slot " << k << " (m " << t.m[k] << ", at " << t.mx[k] << ", " << t.my[k] << ", moving "
        << t.vx[k] << ", " << t.vy[k] << ")";
    return out.str();
}

}  // namespace

SweepAudit::SweepAudit(const sim::BodyTable& table, sim::Extent window)
    : table_(table), window_(window), last_(table.m)
{
}

void SweepAudit::massesChanged()
{
    ++events_;
    std::vector<int> changed;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        if (table_.m[k] != last_[k])
            changed.push_back(k);
    }
    bool explained = false;
    if (changed.size() == 1 && isRemoval(changed[0])) {
        carriedOut_ += last_[changed[0]];
        explained = true;
    } else if (changed.size() == 2) {
        explained = isMerge(changed[0], changed[1]) || isMerge(changed[1], changed[0]);
    }
    if (!explained && !fault_) {
        std::ostringstream out;
        out << "mass event " << events_ << " is neither one merge nor one removal; changed:";
        for (int k : changed)
            out << ' ' << describeSlot(table_, k) << " from m " << last_[k];
        fault_ = out.str();
    }
    last_ = table_.m;
}

bool SweepAudit::isMerge(int emptied, int other) const
{
    return table_.m[emptied] == 0 && last_[emptied] > 0 &&
           table_.m[other] == last_[other] + last_[emptied];
}

bool SweepAudit::isRemoval(int emptied) const
{
    return table_.m[emptied] == 0 && last_[emptied] > 0 &&
           outside(table_.mx[emptied], table_.my[emptied], window_);
}

sim::Mass totalMass(const sim::BodyTable& table)
{
    return std::accumulate(table.m.begin() + sim::kFirstSlot, table.m.end(), sim::Mass{0});
}

std::optional<std::string> tableFault(const sim::BodyTable& t)
{
    for (int k = 0; k <= sim::kLastSlot; ++k) {
        if (t.m[k] < 0)
            return "negative mass in " + describeSlot(t, k);
        bool finite = std::isfinite(t.mx[k]) && std::isfinite(t.my[k]) && std::isfinite(t.vx[k]) &&
                      std::isfinite(t.vy[k]);
        if (t.m[k] > 0 && !finite)
            return "a position or velocity that is not finite in " + describeSlot(t, k);
    }
    return std::nullopt;
}

std::optional<std::string> outsideFault(const sim::BodyTable& t, sim::Extent window)
{
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        if (t.m[k] > 0 && outside(t.mx[k], t.my[k], window))
            return "a body outside the window after a tick: " + describeSlot(t, k);
    }
    return std::nullopt;
}
