/*
 * Checks from its headers whether a file is a complete ELF program for this processor, and returns
 * the first reason against it as text. The identification bytes come first, because the later
 * fields can be read natively only once class and byte order match. Then the tables and each
 * loadable segment are held against the file size to find a cut copy.
 */
#include "krtprogramfile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <type_traits>

#include <elf.h>

namespace {
#if defined(__x86_64__)
constexpr quint16 kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr quint16 kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr quint16 kMachine = EM_ARM;
#elif defined(__i386__)
constexpr quint16 kMachine = EM_386;
#else
#error "no ELF machine type known for this processor"
#endif
constexpr bool k64 = sizeof(void *) == 8;
using Ehdr = std::conditional_t<k64, Elf64_Ehdr, Elf32_Ehdr>;
using Phdr = std::conditional_t<k64, Elf64_Phdr, Elf32_Phdr>;
constexpr unsigned char kData = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

// Subtracts rather than adding offset and length, since a sum of huge header values could wrap.
// With size 100, offset 90 and length 20 it compares 20 with 10 and refuses.
bool within(quint64 offset, quint64 length, quint64 size) { return offset <= size && length <= size - offset; }
} // namespace

namespace KrtProgramFile {

QString problem(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(path);
    const quint64 size = quint64(f.size());
    Ehdr h {};
    if (f.read(reinterpret_cast<char *>(&h), sizeof h) != qint64(sizeof h)
        || memcmp(h.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("not an ELF file");
    // Same class and byte order as this program: the fields read natively.
    if (h.e_ident[EI_CLASS] != (k64 ? ELFCLASS64 : ELFCLASS32) || h.e_ident[EI_DATA] != kData
        || h.e_ident[EI_VERSION] != EV_CURRENT)
        return QStringLiteral("ELF class or byte order of another machine");
    if (h.e_machine != kMachine)
        return QStringLiteral("ELF machine %1, not %2").arg(h.e_machine).arg(kMachine);
    // Position-independent executables carry ET_DYN, so both types pass.
    if (h.e_type != ET_EXEC && h.e_type != ET_DYN)
        return QStringLiteral("not an executable (ELF type %1)").arg(h.e_type);
    // The loop below steps by sizeof(Phdr), so the file's own entry size must equal it.
    if (h.e_phnum == 0 || h.e_phentsize != sizeof(Phdr)
        || !within(h.e_phoff, quint64(h.e_phnum) * sizeof(Phdr), size))
        return QStringLiteral("program headers missing or cut off");
    // Sections sit at the end of a linked file: a cut copy loses them first.
    if (h.e_shoff != 0 && !within(h.e_shoff, quint64(h.e_shnum) * h.e_shentsize, size))
        return QStringLiteral("section headers beyond the end: the file is cut short");
    bool loads = false;
    for (int i = 0; i < h.e_phnum; ++i) {
        Phdr p {};
        if (!f.seek(qint64(h.e_phoff + quint64(i) * sizeof(Phdr)))
            || f.read(reinterpret_cast<char *>(&p), sizeof p) != qint64(sizeof p))
            return QStringLiteral("program header %1 unreadable").arg(i);
        if (p.p_type != PT_LOAD)
            continue;
        loads = true;
        // Uses p_filesz, not p_memsz: zero-initialised data takes memory but no bytes in the file.
        if (!within(p.p_offset, p.p_filesz, size))
            return QStringLiteral("segment %1 beyond the end: the file is cut short").arg(i);
    }
    if (!loads)
        return QStringLiteral("no loadable segment");
    return QString();
}

} // namespace KrtProgramFile
