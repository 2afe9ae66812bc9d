#include "documents/layout/HeightIndex.h"

#include <bit>

void HeightIndex::assign(std::vector<double> heights)
{
    m_heights = std::move(heights);
    const std::size_t n = m_heights.size();
    m_tree.assign(n + 1, 0.0);
    m_total = 0;
    // Linear construction: each node passes its sum on to its parent once.
    for (std::size_t i = 1; i <= n; ++i) {
        m_tree[i] += m_heights[i - 1];
        m_total += m_heights[i - 1];
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

void HeightIndex::setHeight(std::size_t piece, double height)
{
    const double delta = height - m_heights[piece];
    if (delta == 0)
        return;
    m_heights[piece] = height;
    m_total += delta;
    for (std::size_t i = piece + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

double HeightIndex::top(std::size_t piece) const
{
    double sum = 0;
    for (std::size_t i = piece; i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

std::size_t HeightIndex::pieceAt(double y) const
{
    const std::size_t n = m_heights.size();
    if (n == 0)
        return 0;
    // Walk down the tree: the largest count of pieces whose heights add up
    // to no more than y.
    std::size_t pos = 0;
    double remaining = y;
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        const std::size_t next = pos + step;
        if (next <= n && m_tree[next] <= remaining) {
            pos = next;
            remaining -= m_tree[next];
        }
    }
    // Pieces of height zero at y belong to the one after them.
    return pos < n ? pos : n - 1;
}
