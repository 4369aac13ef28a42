#pragma once
#include <windows.h>

#include <string>

// The clipboard as the object commands use it: what it offers, its bytes in and out.
namespace clipboard {

// What a paste would take from the clipboard, best first.
enum Offer {
    OFFER_NONE,
    OFFER_OBJECT,  // an object one of our programs copied
    OFFER_PNG,     // a PNG file's bytes under the registered "PNG" format
    OFFER_DIB,     // a device-independent bitmap (Windows makes one of a CF_BITMAP)
    OFFER_TEXT
};

// The registered format objects travel in between running programs.
UINT ObjectFormat();
UINT PngFormat();
Offer BestOffer();
// The clipboard format an offer is read from.
UINT FormatOf(Offer nOffer);

// Replaces the clipboard's content with bytes in one format; false when the clipboard
// could not be opened or the memory not had.
bool Put(HWND hOwner, UINT nFormat, const std::string &bytes);
// The bytes of one format; empty when it is not there. Text ends at its first terminator.
std::string Get(HWND hOwner, UINT nFormat);

}  // namespace clipboard
