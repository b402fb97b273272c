// The one source of the targets that make the precompiled headers (PrecompiledHeaders.cmake): a target
// needs a file to compile, and the headers are all there is to it.
