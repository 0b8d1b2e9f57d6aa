#pragma once
// Texture coordinates of the twenty capital letters 'C' to 'V' in a letter atlas of four columns
// and five rows, 'C' at the top left (u 0, v 0.8) and 'V' at the bottom right (u 0.75, v 0).
class LetterAtlas {
public:
    // 'C' for every argument.
    int firstLetter(int c) const;
    // The cell's left edge, 0.25 per column; 0 for a code outside 'C' to 'V'.
    float letterU(int c) const;
    // The cell's bottom edge, 0.8 for the top row down to 0; 0 for a code outside 'C' to 'V'.
    float letterV(int c) const;
};
