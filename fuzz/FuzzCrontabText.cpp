// The crontab reader: any bytes parse, other lines come back as they were
// (also when a block is removed), and a trigger the launcher reads back is
// written and read again alike.
#include "platform/unix/CrontabText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!input.isEmpty() && !input.endsWith('\n'))
        input += '\n';
    const CrontabText::Document doc = CrontabText::parse(input);
    if (doc.text() != input)
        std::abort();
    for (const QByteArray &line : doc.lines) {
        const CrontabText::ReadTrigger read = CrontabText::readTriggerLine(line);
        if (!read.command)
            continue;
        try {
            const QByteArray again = CrontabText::triggerLine(read.trigger, *read.command);
            const CrontabText::ReadTrigger reread = CrontabText::readTriggerLine(again);
            if (!reread.command || reread.trigger.startTime() != read.trigger.startTime()
                || reread.trigger.type != read.trigger.type || reread.trigger.flags != read.trigger.flags
                || !reread.command->sameRun(*read.command))
                std::abort();
        } catch (const SchedulerError &) {
            // Text cron cannot hold (a line break read from a quoted word).
        }
    }
    for (const CrontabText::Block &b : doc.blocks) {
        CrontabText::Document changed = doc;
        changed.removeBlock(b.marker.name);
        if (changed.blocks.size() >= doc.blocks.size())
            std::abort();
        // Every line outside the block stays, in its order.
        const CrontabText::Block &first = doc.blocks[doc.findBlock(b.marker.name)];
        if (changed.lines != doc.lines.mid(0, first.first) + doc.lines.mid(first.first + first.count))
            std::abort();
    }
    return 0;
}
