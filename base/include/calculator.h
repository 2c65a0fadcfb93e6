#pragma once

class Form;

// Runs the calculator. When the cursor of `form` is in a numeric field, the result can be pasted
// there.
void CalculatorPopup();
void CalculatorPopup(Form& form);
