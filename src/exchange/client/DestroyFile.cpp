// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/client/DestroyFile.h"

#include <QFile>

bool DestroyFile(const QString &path)
{
    constexpr qint64 kBlock = 4096;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite)) {
        const QByteArray crosses(kBlock, 'X');
        const QByteArray blanks(kBlock, ' ');
        // One block more than whole blocks fit: a 5000-byte file gets 5000/4096+1 = 2 blocks, so
        // 8192 bytes are written.
        const qint64 blocks = file.size() / kBlock + 1;
        for (qint64 block = 0; block < blocks; ++block) {
            const qint64 at = block * kBlock;
            file.seek(at);
            file.write(crosses);
            file.flush();
            file.seek(at);
            file.write(blanks);
        }
        file.close();
    }
    // True when the file was removed or is already absent; removal is tried even when the file
    // could not be opened.
    return QFile::remove(path) || !QFile::exists(path);
}
