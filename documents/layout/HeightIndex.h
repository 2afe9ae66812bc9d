#pragma once

#include <cstddef>
#include <vector>

// The heights of a long run of pieces stacked on each other: the top of any
// piece and the piece at any height in logarithmic time, so that a document
// of a few hundred thousand paragraphs can be scrolled to anywhere without
// adding up every height on the way.
class HeightIndex
{
public:
    void assign(std::vector<double> heights);
    std::size_t size() const { return m_heights.size(); }
    double height(std::size_t piece) const { return m_heights[piece]; }
    void setHeight(std::size_t piece, double height);
    // The sum of the heights of the pieces before `piece`.
    double top(std::size_t piece) const;
    double total() const { return m_total; }
    // The piece that covers `y` (the first one for y below 0, the last one
    // at or past the bottom); size() when there is none.
    std::size_t pieceAt(double y) const;

private:
    std::vector<double> m_heights;
    std::vector<double> m_tree; // Fenwick tree, 1-based
    double m_total = 0;
};
