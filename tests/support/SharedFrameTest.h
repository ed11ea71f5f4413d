// The fixture of window tests on the program's shared frame of one kind:
// each test gets the frame as it was built, its windows' states and its
// value lists put back first.
#pragma once
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <wx/arrstr.h>

#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"

// The value-list state of a frame besides its windows.
struct ListState {
    explicit ListState(const Korvane_ControlFrm& f) : dimScale(f.lDimScale) {
        std::copy(std::begin(f.NumTables), std::end(f.NumTables), std::begin(numTables));
        std::copy(std::begin(f.ArrayTables), std::end(f.ArrayTables), std::begin(arrayTables));
    }
    void Restore(Korvane_ControlFrm& f) const {
        std::copy(std::begin(numTables), std::end(numTables), std::begin(f.NumTables));
        std::copy(std::begin(arrayTables), std::end(arrayTables), std::begin(f.ArrayTables));
        f.lDimScale = dimScale;
    }
    NumTableBlock numTables[19];
    wxArrayString arrayTables[7];
    long dimScale;
};

template <FrameKind kind> class SharedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFrame& shared = Shared(kind);
        static const ListState built(*shared.frame);
        shared.states.Restore();
        built.Restore(*shared.frame);
        frame = shared.frame;
    }
    Korvane_ControlFrm* frame = nullptr;
};
