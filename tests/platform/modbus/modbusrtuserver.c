/* An independent Modbus RTU slave (libmodbus) for the master's tests and
 * bench: 200 holding registers, register i starting at 0x1000 + i.
 * Usage: modbusrtuserver DEVICE SLAVE [-v]
 * Prints "ready" once the line is open; with -v also "rx " and the hex of
 * every request it took. Ends when the line goes away. */
#include <errno.h>
#include <modbus.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s DEVICE SLAVE [-v]\n", argv[0]);
        return 2;
    }
    const int verbose = argc > 3 && strcmp(argv[3], "-v") == 0;
    modbus_t *ctx = modbus_new_rtu(argv[1], 115200, 'N', 8, 1);
    if (!ctx || modbus_set_slave(ctx, atoi(argv[2])) != 0 || modbus_connect(ctx) != 0) {
        fprintf(stderr, "cannot open %s: %s\n", argv[1], modbus_strerror(errno));
        return 1;
    }
    modbus_mapping_t *map = modbus_mapping_new(0, 0, 200, 0);
    for (int i = 0; i < 200; ++i)
        map->tab_registers[i] = (uint16_t)(0x1000 + i);
    printf("ready\n");
    fflush(stdout);
    uint8_t req[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;) {
        const int rc = modbus_receive(ctx, req);
        if (rc > 0) {
            if (verbose) {
                printf("rx ");
                for (int i = 0; i < rc; ++i)
                    printf("%02x", req[i]);
                printf("\n");
                fflush(stdout);
            }
            modbus_reply(ctx, req, rc, map);
        } else if (rc < 0 && (errno == EIO || errno == EBADF || errno == ENXIO || errno == ECONNRESET)) {
            break;
        }
    }
    modbus_mapping_free(map);
    modbus_close(ctx);
    modbus_free(ctx);
    return 0;
}
