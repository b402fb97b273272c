/*
 * Supplies the default close button when a request names no buttons.
 */
#include "framework/MessageBox.h"

#include "framework/ButtonCaptions.h"

namespace kovrida {

QStringList MessageBoxRequest::shownButtons() const
{
    return buttons.isEmpty() ? buttonCaptions({StandardButton::Close}) : buttons;
}

} // namespace kovrida
