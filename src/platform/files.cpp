// The persistent data folder on disk.
namespace platform {}
