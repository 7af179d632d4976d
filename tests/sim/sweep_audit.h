#pragma once

#include <array>
#include <optional>
#include <string>

#include "sim/body_table.h"
#include "sim/canvas.h"
#include "sim/extent.h"

// Draws nothing; for runs that only look at the table.
class NullCanvas : public sim::Canvas {
public:
    void point(double, double, sim::Rgb) override {}
    void line(double, double, double, double, sim::Rgb) override {}
};

// Watches one sweep through its massesChanged callback, which the sweep calls
// after every merge and every removal. Each call must follow exactly one of
// them: a merge moves the whole mass of one slot onto another and keeps the
// total, a removal empties one slot whose body lies outside the window and
// takes its mass out of the sky.
class SweepAudit {
public:
    SweepAudit(const sim::BodyTable& table, sim::Extent window);

    void massesChanged();

    int events() const { return events_; }
    // The mass of every body removed so far.
    sim::Mass carriedOut() const { return carriedOut_; }
    // The first event that was neither a merge nor a removal.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    bool isMerge(int emptied, int other) const;
    bool isRemoval(int emptied) const;

    const sim::BodyTable& table_;
    sim::Extent window_;
    std::array<sim::Mass, sim::kSlotCount> last_;
    int events_ = 0;
    sim::Mass carriedOut_ = 0;
    std::optional<std::string> fault_;
};

// Sum of the masses of slots 1 to 50.
sim::Mass totalMass(const sim::BodyTable& table);

// What is wrong with the table between two steps: a negative mass in any
// slot, or a body (mass above 0) with a position or velocity that is not a
// finite number. Nothing when all is well.
std::optional<std::string> tableFault(const sim::BodyTable& table);

// A live body outside the window, which no sweep leaves behind.
std::optional<std::string> outsideFault(const sim::BodyTable& table, sim::Extent window);
