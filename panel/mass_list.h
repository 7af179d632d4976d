#pragma once

#include <QString>

#include "a11y/row_readout.h"
#include "winsys/list_box.h"

// The mass list: row k - 1 shows the mass of slot k. To a screen reader a
// row says its slot and its mass, or that the slot is empty, and the
// selected row goes on with what the panel shows of its body.
class MassList : public ListBox, public RowReadout {
public:
    using ListBox::ListBox;

    QString rowName(int row) const override;
    QString rowDescription(int row) const override;

    // What the panel shows of the selected slot, told with the selected row.
    void describeSelectedRow(const QString& description);

private:
    QString selectedRowDescription_;
};
