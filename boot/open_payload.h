#pragma once

// Sets payload_cursor and payload_remaining to the payload that the image was linked with.
// The rest of the loader knows the payload through these two words alone.
void open_payload();
