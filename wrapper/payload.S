// The kernel payload, whole and unchanged. The build names the file.

        .section .payload, "a"
        .incbin PAYLOAD_FILE
