#pragma once

#include "config/settings/SettingsPage.h"

#include <array>

class QCheckBox;

// "Ассоциация": Lettrix as an extra "Open With" choice for five extensions.
// Every accept registers each ticked row again and removes each unticked
// one, whatever changed; the stored flags only remember the boxes.
class AssociationsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit AssociationsPage(AppContext &context);

    struct Row
    {
        const char16_t *caption;
        const Keys::Bool *key;
        const char *extension;
        const char16_t *verb;
    };
    // In the order the accept processes them.
    static const std::array<Row, 5> &rows();

    QCheckBox *box(int row) const { return m_boxes[row]; }

protected:
    void prepareAccept() override;

private:
    std::array<QCheckBox *, 5> m_boxes{};
};
