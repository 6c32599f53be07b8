#pragma name "Interface/Flat"

// The middles of panels and buttons: their tint alone, which a software renderer fills several times faster than
// any texture.
void main() { fragment = tint; }
